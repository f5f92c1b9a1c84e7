<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BottomLines</name>
    <message>
        <source> - the Moon for any day from 1700 to 2500</source>
        <translation> – la Lune de chaque jour de 1700 à 2500</translation>
    </message>
    <message>
        <source>Homepage: </source>
        <translation>Site web : </translation>
    </message>
    <message>
        <source>   E-mail: </source>
        <translation>   Courriel : </translation>
    </message>
    <message>
        <source>Credit: </source>
        <translation>Crédit : </translation>
    </message>
    <message>
        <source>Moon imagery: USGS Astrogeology / Clementine (public domain); Earth imagery: NASA Visible Earth</source>
        <translation>Images de la Lune : USGS Astrogeology / Clementine (domaine public) ; images de la Terre : NASA Visible Earth</translation>
    </message>
</context>
<context>
    <name>DateControls</name>
    <message>
        <source>Year:</source>
        <translation>Année :</translation>
    </message>
    <message>
        <source>Month:</source>
        <translation>Mois :</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Jour :</translation>
    </message>
</context>
<context>
    <name>DayValues</name>
    <message>
        <source>New Moon:</source>
        <translation>Nouv. lune :</translation>
    </message>
    <message>
        <source>First Quarter:</source>
        <translation>P. quartier :</translation>
    </message>
    <message>
        <source>Full Moon:</source>
        <translation>Pleine lune :</translation>
    </message>
    <message>
        <source>Last Quarter:</source>
        <translation>D. quartier :</translation>
    </message>
    <message>
        <source>Moon Rise:</source>
        <translation>Lever Lune :</translation>
    </message>
    <message>
        <source>Moon Transit:</source>
        <translation>Passage Lune :</translation>
    </message>
    <message>
        <source>Moon Set:</source>
        <translation>Coucher Lune :</translation>
    </message>
    <message>
        <source>Moon Phase:</source>
        <translation>Phase Lune :</translation>
    </message>
    <message>
        <source>Moon Distance:</source>
        <translation>Distance Lune :</translation>
    </message>
    <message>
        <source>Sun Rise:</source>
        <translation>Lever Soleil :</translation>
    </message>
    <message>
        <source>Sun Transit:</source>
        <translation>Passage Soleil :</translation>
    </message>
    <message>
        <source>Sun Set:</source>
        <translation>Coucher Soleil :</translation>
    </message>
    <message>
        <source>Show Good Fish Days</source>
        <translation>Bons jours de pêche</translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>How to get correct Moon and Sun data about your location:</source>
        <translation>Des données de Lune et de Soleil exactes pour votre lieu :</translation>
    </message>
    <message>
        <source>1. Choose Time Zone (hint from the numbers under the map)</source>
        <translation>1. Choisissez le fuseau (voir les nombres sous la carte)</translation>
    </message>
    <message>
        <source>Its first row names your zone, summer time included</source>
        <translation>Sa première ligne est votre fuseau, heure d'été comprise</translation>
    </message>
    <message>
        <source>2. Mark +0.5 h (+30 min) if you are in for example:</source>
        <translation>2. Cochez +0,5 h (+30 min) si vous êtes par exemple en :</translation>
    </message>
    <message>
        <source>Middle Australia, India, Burma, Afghanistan or Venezuela</source>
        <translation>Australie centrale, Inde, Birmanie, Afghanistan, Venezuela</translation>
    </message>
    <message>
        <source>3. Mark Summer Time (added 1 h) if daylight saving time</source>
        <translation>3. Cochez Heure d'été (+1 h) pendant l'heure d'été</translation>
    </message>
    <message>
        <source>4. Click on map where you are (or Ctrl+F, by name)</source>
        <translation>4. Cliquez sur la carte où vous êtes (ou Ctrl+F, par nom)</translation>
    </message>
    <message>
        <source>5. Look in map book or search the Internet and refine</source>
        <translation>5. Cherchez dans un atlas ou sur Internet et affinez</translation>
    </message>
    <message>
        <source>latitude and longitude to the left of the  map</source>
        <translation>la latitude et la longitude à gauche de la carte</translation>
    </message>
    <message>
        <source>6. Mark "Local day" for the times of the day on your clock</source>
        <translation>6. Cochez « Jour local » pour le jour de votre horloge</translation>
    </message>
    <message>
        <source>7. Click on "Save settings"</source>
        <translation>7. Cliquez sur SAVE SETTINGS</translation>
    </message>
    <message>
        <source>Button "Change start of week":</source>
        <translation>Bouton CHANGE START OF WEEK :</translation>
    </message>
    <message>
        <source> A week starts with Sunday or Monday in different countries</source>
        <translation> Selon le pays, la semaine commence dimanche ou lundi</translation>
    </message>
    <message>
        <source>Mark "Show Good Fish Days":</source>
        <translation>Cochez « Bons jours de pêche » :</translation>
    </message>
    <message>
        <source>Shows a Fish Calendar (good fish days are marked green)</source>
        <translation>Affiche un calendrier de pêche (bons jours en vert)</translation>
    </message>
    <message>
        <source>"True phases": the phase days as the sky has them; hover a day</source>
        <translation>« Vraie phase » : les jours du ciel ; survolez un jour</translation>
    </message>
</context>
<context>
    <name>LifeCycle</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Démarrer réduit</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>MoonPictures</name>
    <message>
        <source>+/- 1 day</source>
        <translation>+/- 1 jour</translation>
    </message>
    <message>
        <source>new Moon</source>
        <translation>nouvelle lune</translation>
    </message>
    <message>
        <source>full Moon</source>
        <translation>pleine lune</translation>
    </message>
    <message>
        <source>waxing</source>
        <translation>croissante</translation>
    </message>
    <message>
        <source>waning</source>
        <translation>décroissante</translation>
    </message>
    <message>
        <source>The Moon on %1: %2 illuminated, %3</source>
        <translation>La Lune le %1 : %2 éclairée, %3</translation>
    </message>
    <message>
        <source>The picture shows the Moon's phase to within a day</source>
        <translation>L'image montre la phase de la Lune à un jour près</translation>
    </message>
</context>
<context>
    <name>PlaceControls</name>
    <message>
        <source>Show Lat. / Long.</source>
        <translation>Afficher lat. / long.</translation>
    </message>
    <message>
        <source>Decimal Degrees</source>
        <translation>Degrés déc.</translation>
    </message>
    <message>
        <source>Degrees, Minutes</source>
        <translation>Degrés, minutes</translation>
    </message>
    <message>
        <source>%1 degrees %2</source>
        <translation>%1 degrés %2</translation>
    </message>
    <message>
        <source>north</source>
        <translation>nord</translation>
    </message>
    <message>
        <source>south</source>
        <translation>sud</translation>
    </message>
    <message>
        <source>west</source>
        <translation>ouest</translation>
    </message>
    <message>
        <source>east</source>
        <translation>est</translation>
    </message>
</context>
<context>
    <name>SkyCalendar</name>
    <message>
        <source>True phases</source>
        <translation>Vraie phase</translation>
    </message>
    <message>
        <source>New moon</source>
        <translation>Nouvelle lune</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>Premier quartier</translation>
    </message>
    <message>
        <source>Full moon</source>
        <translation>Pleine lune</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Dernier quartier</translation>
    </message>
    <message>
        <source>new moon</source>
        <translation>nouvelle lune</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>premier quartier</translation>
    </message>
    <message>
        <source>full moon</source>
        <translation>pleine lune</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>dernier quartier</translation>
    </message>
    <message>
        <source>, a supermoon</source>
        <translation>, une superlune</translation>
    </message>
    <message>
        <source>Penumbral eclipse of the Moon</source>
        <translation>Éclipse pénombrale de Lune</translation>
    </message>
    <message>
        <source>Partial eclipse of the Moon</source>
        <translation>Éclipse partielle de Lune</translation>
    </message>
    <message>
        <source>Total eclipse of the Moon</source>
        <translation>Éclipse totale de Lune</translation>
    </message>
    <message>
        <source>Partial eclipse of the Sun</source>
        <translation>Éclipse partielle de Soleil</translation>
    </message>
    <message>
        <source>Annular eclipse of the Sun</source>
        <translation>Éclipse annulaire de Soleil</translation>
    </message>
    <message>
        <source>Total eclipse of the Sun</source>
        <translation>Éclipse totale de Soleil</translation>
    </message>
    <message>
        <source>Hybrid eclipse of the Sun</source>
        <translation>Éclipse hybride de Soleil</translation>
    </message>
    <message>
        <source>partial</source>
        <translation>partielle</translation>
    </message>
    <message>
        <source>annular</source>
        <translation>annulaire</translation>
    </message>
    <message>
        <source>total</source>
        <translation>totale</translation>
    </message>
    <message>
        <source>hybrid</source>
        <translation>hybride</translation>
    </message>
    <message>
        <source>Civil twilight</source>
        <translation>Crépuscule civil</translation>
    </message>
    <message>
        <source>Nautical twilight</source>
        <translation>Crépuscule nautique</translation>
    </message>
    <message>
        <source>Astronomical twilight</source>
        <translation>Crépuscule astronomique</translation>
    </message>
    <message>
        <source>%1 %2, %3 km</source>
        <translation>%1 %2, %3 km</translation>
    </message>
    <message>
        <source>Perigee</source>
        <translation>Périgée</translation>
    </message>
    <message>
        <source>Apogee</source>
        <translation>Apogée</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%1 %2, %3</translation>
    </message>
    <message>
        <source>the Moon up here</source>
        <translation>visible ici</translation>
    </message>
    <message>
        <source>not seen here</source>
        <translation>invisible ici</translation>
    </message>
    <message>
        <source>%1: %2 here %3 to %4, %5% covered</source>
        <translation>%1 : %2 ici de %3 à %4, Soleil couvert à %5 %</translation>
    </message>
    <message>
        <source>%1 %2, not seen here</source>
        <translation>%1 %2, invisible ici</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 de %2 à %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Solunar major %1</source>
        <translation>Période solunaire majeure : %1</translation>
    </message>
    <message>
        <source>Solunar minor %1</source>
        <translation>Période solunaire mineure : %1</translation>
    </message>
    <message>
        <source>%1 today at %2</source>
        <translation>%1 aujourd'hui à %2</translation>
    </message>
    <message>
        <source>%1 today, greatest at %2</source>
        <translation>%1 aujourd'hui, maximum à %2</translation>
    </message>
    <message>
        <source>%1 today: %2 here %3 to %4</source>
        <translation>%1 aujourd'hui : %2 ici de %3 à %4</translation>
    </message>
    <message>
        <source>today</source>
        <translation>aujourd'hui</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>demain</translation>
    </message>
    <message>
        <source>in %1 days</source>
        <translation>dans %1 jours</translation>
    </message>
    <message>
        <source>Noctarion – %1 %2</source>
        <translation>Noctarion – %1 %2</translation>
    </message>
</context>
<context>
    <name>ZoneControls</name>
    <message>
        <source>Time Zone:</source>
        <translation>Fuseau :</translation>
    </message>
    <message>
        <source>+0.5h (+30 min)</source>
        <translation>+0,5h (+30 min)</translation>
    </message>
    <message>
        <source>Summer Time</source>
        <translation>Heure d'été</translation>
    </message>
    <message>
        <source>Local day</source>
        <translation>Jour local</translation>
    </message>
    <message>
        <source>-12 Pacific Ocean nations </source>
        <translation>-12 États du Pacifique </translation>
    </message>
    <message>
        <source>-11 Pacific Ocean nations </source>
        <translation>-11 États du Pacifique </translation>
    </message>
    <message>
        <source>-10 Hawaii </source>
        <translation>-10 Hawaï </translation>
    </message>
    <message>
        <source>-9  Alaska, Yukon </source>
        <translation>-9  Alaska, Yukon </translation>
    </message>
    <message>
        <source>-8  PST, Pacific USA, British Columbia </source>
        <translation>-8  PST, côte pacifique des États-Unis, Colombie-Britannique </translation>
    </message>
    <message>
        <source>-7  MST, Mountain USA, Alberta </source>
        <translation>-7  MST, Rocheuses (États-Unis), Alberta </translation>
    </message>
    <message>
        <source>-6  CST, Central USA, Saskat., Manitoba, Central America </source>
        <translation>-6  CST, centre des États-Unis, Saskat., Manitoba, Amérique centrale </translation>
    </message>
    <message>
        <source>-5  EST, Eastern USA, Ontario, Quebec </source>
        <translation>-5  EST, est des États-Unis, Ontario, Québec </translation>
    </message>
    <message>
        <source>-4  Labrador, New Brunswick, Nova Scotia </source>
        <translation>-4  Labrador, Nouveau-Brunswick, Nouvelle-Écosse </translation>
    </message>
    <message>
        <source>-3  Greenland </source>
        <translation>-3  Groenland </translation>
    </message>
    <message>
        <source>-2  Cape Verde </source>
        <translation>-2  Cap-Vert </translation>
    </message>
    <message>
        <source>-1  Atlantic Ocean </source>
        <translation>-1  Océan Atlantique </translation>
    </message>
    <message>
        <source>0   UTC, Britain, Ireland, Portugal, Western Africa </source>
        <translation>0   UTC, Royaume-Uni, Irlande, Portugal, Afrique de l'Ouest </translation>
    </message>
    <message>
        <source>+1  CET, Western Europe, Algeria, Nigeria, Angola </source>
        <translation>+1  HEC, Europe de l'Ouest, Algérie, Nigeria, Angola </translation>
    </message>
    <message>
        <source>+2  Eastern Europe, Balkans, Libya, Egypt, South Africa </source>
        <translation>+2  Europe de l'Est, Balkans, Libye, Égypte, Afrique du Sud </translation>
    </message>
    <message>
        <source>+3  Moscow, Eastern Africa, Ethiopia, Kenya, Tanzania </source>
        <translation>+3  Moscou, Afrique de l'Est, Éthiopie, Kenya, Tanzanie </translation>
    </message>
    <message>
        <source>+4  Samara (Russia) </source>
        <translation>+4  Samara (Russie) </translation>
    </message>
    <message>
        <source>+5  Yekaterinburg (Russia) </source>
        <translation>+5  Iekaterinbourg (Russie) </translation>
    </message>
    <message>
        <source>+6  Omsk (Russia), Bangladesh </source>
        <translation>+6  Omsk (Russie), Bangladesh </translation>
    </message>
    <message>
        <source>+7  Krasnoyarsk (Russia), Western Indonesia </source>
        <translation>+7  Krasnoïarsk (Russie), ouest de l'Indonésie </translation>
    </message>
    <message>
        <source>+8  China, Hong Kong, Irkutsk (Russia), Philippines, Central Indonesia, Western Australia </source>
        <translation>+8  Chine, Hong Kong, Irkoutsk (Russie), Philippines, centre de l'Indonésie, Australie-Occidentale </translation>
    </message>
    <message>
        <source>+9  Korea, Japan, Eastern Indonesia, Yakutsk (Russia)</source>
        <translation>+9  Corée, Japon, est de l'Indonésie, Iakoutsk (Russie)</translation>
    </message>
    <message>
        <source>+10 Papua New Guinea, Eastern Australia, Vladivostok (Russia), </source>
        <translation>+10 Papouasie-Nouvelle-Guinée, est de l'Australie, Vladivostok (Russie) </translation>
    </message>
    <message>
        <source>+11 Magadan (Russia) </source>
        <translation>+11 Magadan (Russie) </translation>
    </message>
    <message>
        <source>+12 Kamchatka (Russia), Fiji, New Zealand </source>
        <translation>+12 Kamtchatka (Russie), Fidji, Nouvelle-Zélande </translation>
    </message>
    <message>
        <source>the system's zone</source>
        <translation>fuseau du système</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>enregistré</translation>
    </message>
</context>
<context>
    <name>noctarion::PlaceSearch</name>
    <message>
        <source>Find a place:</source>
        <translation>Chercher un lieu :</translation>
    </message>
    <message>
        <source>Find a place</source>
        <translation>Chercher un lieu</translation>
    </message>
    <message>
        <source>Type a place's name, or the name, a comma and its country code; Return takes it, Escape closes</source>
        <translation>Tapez le nom d'un lieu, ou le nom, une virgule et le code du pays ; Entrée le prend, Échap ferme</translation>
    </message>
    <message>
        <source>Name, or Name, CC</source>
        <translation>Nom, ou Nom, pays</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Lieux</translation>
    </message>
    <message>
        <source>No place of that name</source>
        <translation>Aucun lieu de ce nom</translation>
    </message>
    <message>
        <source>The table of places cannot be read</source>
        <translation>La table des lieux ne peut pas être lue</translation>
    </message>
</context>
<context>
    <name>noctarion::TForm1</name>
    <message>
        <source>New Moon</source>
        <translation>Nouvelle lune</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Premier quartier</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Pleine lune</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Dernier quartier</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Latitude degrees</source>
        <translation>Latitude, degrés</translation>
    </message>
    <message>
        <source>Latitude hundredths</source>
        <translation>Latitude, centièmes</translation>
    </message>
    <message>
        <source>Latitude minutes</source>
        <translation>Latitude, minutes</translation>
    </message>
    <message>
        <source>Longitude degrees</source>
        <translation>Longitude, degrés</translation>
    </message>
    <message>
        <source>Longitude hundredths</source>
        <translation>Longitude, centièmes</translation>
    </message>
    <message>
        <source>Longitude minutes</source>
        <translation>Longitude, minutes</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Enregistrer les paramètres</translation>
    </message>
    <message>
        <source>Change start of week</source>
        <translation>Changer le début de semaine</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>World map</source>
        <translation>Carte du monde</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>good fish day</source>
        <translation>bon jour de pêche</translation>
    </message>
    <message>
        <source>An error occurred while loading preferences</source>
        <translation>Une erreur s'est produite au chargement des préférences</translation>
    </message>
    <message>
        <source>Day error, please choose day manually</source>
        <translation>Erreur de jour, veuillez choisir le jour vous-même</translation>
    </message>
    <message>
        <source>Export month to calendar (.ics)…</source>
        <translation>Exporter le mois vers l'agenda (.ics)…</translation>
    </message>
    <message>
        <source>Save month as PDF…</source>
        <translation>Enregistrer le mois en PDF…</translation>
    </message>
    <message>
        <source>Print month…</source>
        <translation>Imprimer le mois…</translation>
    </message>
    <message>
        <source>Save month as PDF</source>
        <translation>Enregistrer le mois en PDF</translation>
    </message>
    <message>
        <source>Export month to calendar</source>
        <translation>Exporter le mois vers l'agenda</translation>
    </message>
    <message>
        <source>The month could not be saved: %1</source>
        <translation>Le mois n'a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>The month could not be printed: %1</source>
        <translation>Le mois n'a pas pu être imprimé : %1</translation>
    </message>
    <message>
        <source>Chosen place: </source>
        <translation>Lieu choisi : </translation>
    </message>
    <message>
        <source>new moon</source>
        <translation>nouvelle lune</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>premier quartier</translation>
    </message>
    <message>
        <source>full moon</source>
        <translation>pleine lune</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>dernier quartier</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Paramètres enregistrés</translation>
    </message>
    <message>
        <source>An error occurred during saving settings</source>
        <translation>Une erreur s'est produite à l'enregistrement des paramètres</translation>
    </message>
    <message>
        <source>north</source>
        <translation>nord</translation>
    </message>
    <message>
        <source>south</source>
        <translation>sud</translation>
    </message>
    <message>
        <source>west</source>
        <translation>ouest</translation>
    </message>
    <message>
        <source>east</source>
        <translation>est</translation>
    </message>
    <message>
        <source>%1 degrees %2 minutes %3</source>
        <translation>%1 degrés %2 minutes %3</translation>
    </message>
    <message>
        <source>%1 degrees %2</source>
        <translation>%1 degrés %2</translation>
    </message>
    <message>
        <source>0 degrees</source>
        <translation>0 degré</translation>
    </message>
    <message>
        <source>Under the cross: </source>
        <translation>Sous la croix : </translation>
    </message>
    <message>
        <source>Find a place…</source>
        <translation>Chercher un lieu…</translation>
    </message>
    <message>
        <source>The month could not be saved: %1 is the settings file; choose another file</source>
        <translation>Le mois n'a pas pu être enregistré : %1 est le fichier des paramètres ; choisissez un autre fichier</translation>
    </message>
    <message>
        <source>The month was saved in %1</source>
        <translation>Le mois a été enregistré dans %1</translation>
    </message>
    <message>
        <source>The month was printed to %1</source>
        <translation>Le mois a été imprimé dans %1</translation>
    </message>
    <message>
        <source>The month was sent to the printer %1</source>
        <translation>Le mois a été envoyé à l'imprimante %1</translation>
    </message>
    <message>
        <source>Notify of full moon, new moon and eclipses</source>
        <translation>Prévenir des pleines lunes, nouvelles lunes et éclipses</translation>
    </message>
</context>
<context>
    <name>noctarion::TSRCalendar</name>
    <message>
        <source>today</source>
        <translation>aujourd'hui</translation>
    </message>
</context>
<context>
    <name>noctarion::TUrlLabel</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>PrintedMonth</name>
    <message>
        <source>January</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Décembre</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>New moon</source>
        <translation>Nouvelle lune</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>Premier quartier</translation>
    </message>
    <message>
        <source>Full moon</source>
        <translation>Pleine lune</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Dernier quartier</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Lever</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Coucher</translation>
    </message>
    <message>
        <source>Perigee</source>
        <translation>Périgée</translation>
    </message>
    <message>
        <source>Apogee</source>
        <translation>Apogée</translation>
    </message>
    <message>
        <source>Moon eclipse</source>
        <translation>Éclipse Lune</translation>
    </message>
    <message>
        <source>Sun eclipse</source>
        <translation>Éclipse Soleil</translation>
    </message>
    <message>
        <source>unseen</source>
        <translation>invisible</translation>
    </message>
    <message>
        <source>super</source>
        <translation>super</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>Crépusc.</translation>
    </message>
    <message>
        <source>fish day</source>
        <translation>jour de pêche</translation>
    </message>
    <message>
        <source>Moon and Sun at %1, zone %2. Good fish days are green.</source>
        <translation>Lune et Soleil à %1, fuseau %2. Les bons jours de pêche sont en vert.</translation>
    </message>
    <message>
        <source>Moonrise and moonset: the events of the universal-time day of each date, on the zone's clock.</source>
        <translation>Lever et coucher de la Lune : les événements du jour en temps universel de chaque date, à l’heure du fuseau.</translation>
    </message>
    <message>
        <source>Moonrise and moonset: the events of each date's local day, midnight to midnight on the zone's clock.</source>
        <translation>Lever et coucher de la Lune : les événements du jour local de chaque date, de minuit à minuit à l’heure du fuseau.</translation>
    </message>
</context>
<context>
    <name>CalendarFile</name>
    <message>
        <source>Noctarion: Moon and Sun at %1</source>
        <translation>Noctarion : Lune et Soleil à %1</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>à %1</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Lever de la Lune</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Coucher de la Lune</translation>
    </message>
    <message>
        <source>Moon transit</source>
        <translation>Passage de la Lune au méridien</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Lever du Soleil</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Coucher du Soleil</translation>
    </message>
    <message>
        <source>Sun transit</source>
        <translation>Passage du Soleil au méridien</translation>
    </message>
    <message>
        <source>New moon</source>
        <translation>Nouvelle lune</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>Premier quartier</translation>
    </message>
    <message>
        <source>Full moon</source>
        <translation>Pleine lune</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Dernier quartier</translation>
    </message>
    <message>
        <source>Good fish day</source>
        <translation>Bon jour de pêche</translation>
    </message>
    <message>
        <source>Major solunar period</source>
        <translation>Période solunaire majeure</translation>
    </message>
    <message>
        <source>Minor solunar period</source>
        <translation>Période solunaire mineure</translation>
    </message>
    <message>
        <source>Two hours round the Moon's transit</source>
        <translation>Deux heures autour du passage de la Lune au méridien</translation>
    </message>
    <message>
        <source>One hour round the Moon's rise or set</source>
        <translation>Une heure autour du lever ou du coucher de la Lune</translation>
    </message>
    <message>
        <source>%1 (exact time)</source>
        <translation>%1 (heure exacte)</translation>
    </message>
    <message>
        <source>%1 (exact time), supermoon</source>
        <translation>%1 (heure exacte), super lune</translation>
    </message>
    <message>
        <source>The true instant of the phase; a full moon within 24 hours of a perigee is a supermoon</source>
        <translation>L'instant vrai de la phase ; une pleine lune à moins de 24 heures d'un périgée est une super lune</translation>
    </message>
    <message>
        <source>Perigee, %1 km</source>
        <translation>Périgée, %1 km</translation>
    </message>
    <message>
        <source>Apogee, %1 km</source>
        <translation>Apogée, %1 km</translation>
    </message>
    <message>
        <source>The Moon nearest the Earth</source>
        <translation>La Lune au plus près de la Terre</translation>
    </message>
    <message>
        <source>The Moon farthest from the Earth</source>
        <translation>La Lune au plus loin de la Terre</translation>
    </message>
    <message>
        <source>Penumbral eclipse of the Moon</source>
        <translation>Éclipse de Lune par la pénombre</translation>
    </message>
    <message>
        <source>Partial eclipse of the Moon</source>
        <translation>Éclipse partielle de Lune</translation>
    </message>
    <message>
        <source>Total eclipse of the Moon</source>
        <translation>Éclipse totale de Lune</translation>
    </message>
    <message>
        <source>Partial eclipse of the Sun</source>
        <translation>Éclipse partielle de Soleil</translation>
    </message>
    <message>
        <source>Annular eclipse of the Sun</source>
        <translation>Éclipse annulaire de Soleil</translation>
    </message>
    <message>
        <source>Total eclipse of the Sun</source>
        <translation>Éclipse totale de Soleil</translation>
    </message>
    <message>
        <source>Hybrid eclipse of the Sun</source>
        <translation>Éclipse hybride de Soleil</translation>
    </message>
    <message>
        <source>%1 (not seen here)</source>
        <translation>%1 (invisible ici)</translation>
    </message>
    <message>
        <source>%1, partial here, %2% covered</source>
        <translation>%1, partielle ici, Soleil couvert à %2 %</translation>
    </message>
    <message>
        <source>%1, annular here, %2% covered</source>
        <translation>%1, annulaire ici, Soleil couvert à %2 %</translation>
    </message>
    <message>
        <source>%1, total here, %2% covered</source>
        <translation>%1, totale ici, Soleil couvert à %2 %</translation>
    </message>
    <message>
        <source>%1, hybrid here, %2% covered</source>
        <translation>%1, hybride ici, Soleil couvert à %2 %</translation>
    </message>
    <message>
        <source>Greatest eclipse %1</source>
        <translation>Maximum de l'éclipse %1</translation>
    </message>
    <message>
        <source>Greatest eclipse %1, magnitude %2</source>
        <translation>Maximum de l'éclipse %1, magnitude %2</translation>
    </message>
    <message>
        <source>the Moon above the horizon here during it</source>
        <translation>la Lune au-dessus de l'horizon ici pendant l'éclipse</translation>
    </message>
    <message>
        <source>the Moon below the horizon here</source>
        <translation>la Lune sous l'horizon ici</translation>
    </message>
    <message>
        <source>Maximum here %1</source>
        <translation>Maximum ici %1</translation>
    </message>
</context>
<context>
    <name>noctarion::PlaceSearch</name>
    <message>
        <source>No place of that name; close names: %1</source>
        <translation>Aucun lieu de ce nom ; noms proches : %1</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>Places: GeoNames (CC BY 4.0); their time zones from OpenStreetMap data (ODbL)</source>
        <translation>Lieux : GeoNames (CC BY 4.0) ; leurs fuseaux horaires d’après les données d’OpenStreetMap (ODbL)</translation>
    </message>
</context>
<context>
    <name>noctarion::MoonPathView</name>
    <message>
        <source>Moon's path…</source>
        <translation>Trajectoire de la Lune…</translation>
    </message>
    <message>
        <source>Moon's path</source>
        <translation>Trajectoire de la Lune</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>W</source>
        <translation>O</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Lever de la Lune</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Coucher de la Lune</translation>
    </message>
    <message>
        <source>Moon transit</source>
        <translation>Passage de la Lune au méridien</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Lever du Soleil</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Coucher du Soleil</translation>
    </message>
    <message>
        <source>Sun transit</source>
        <translation>Passage du Soleil au méridien</translation>
    </message>
    <message>
        <source>%1 high, %2</source>
        <translation>%1 de haut, %2</translation>
    </message>
    <message>
        <source>Moon %1% lit, waxing</source>
        <translation>Lune éclairée à %1%, croissante</translation>
    </message>
    <message>
        <source>Moon %1% lit, waning</source>
        <translation>Lune éclairée à %1%, décroissante</translation>
    </message>
    <message>
        <source>Altitude of the Moon and the Sun through the day</source>
        <translation>Hauteur de la Lune et du Soleil au fil de la journée</translation>
    </message>
    <message>
        <source>%1  Moon: altitude %2, azimuth %3  ·  Sun: altitude %4, azimuth %5</source>
        <translation>%1  Lune : hauteur %2, azimut %3  ·  Soleil : hauteur %4, azimut %5</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Civil twilight</source>
        <translation>Crépuscule civil</translation>
    </message>
    <message>
        <source>Nautical twilight</source>
        <translation>Crépuscule nautique</translation>
    </message>
    <message>
        <source>Astronomical twilight</source>
        <translation>Crépuscule astronomique</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Hourly altitude and azimuth of the Moon and the Sun</source>
        <translation>Hauteur et azimut de la Lune et du Soleil heure par heure</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Moon altitude</source>
        <translation>Hauteur de la Lune</translation>
    </message>
    <message>
        <source>Moon azimuth</source>
        <translation>Azimut de la Lune</translation>
    </message>
    <message>
        <source>Sun altitude</source>
        <translation>Hauteur du Soleil</translation>
    </message>
    <message>
        <source>Sun azimuth</source>
        <translation>Azimut du Soleil</translation>
    </message>
    <message>
        <source>local day</source>
        <translation>jour local</translation>
    </message>
    <message>
        <source>universal-time day</source>
        <translation>jour en temps universel</translation>
    </message>
</context>
<context>
    <name>noctarion::TForm1</name>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
</context>
</TS>
