<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BottomLines</name>
    <message>
        <source> - the Moon for any day from 1700 to 2500</source>
        <translation> – der Mond für jeden Tag von 1700 bis 2500</translation>
    </message>
    <message>
        <source>Homepage: </source>
        <translation>Webseite: </translation>
    </message>
    <message>
        <source>   E-mail: </source>
        <translation>   E-Mail: </translation>
    </message>
    <message>
        <source>Credit: </source>
        <translation>Bilder: </translation>
    </message>
    <message>
        <source>Moon imagery: USGS Astrogeology / Clementine (public domain); Earth imagery: NASA Visible Earth</source>
        <translation>Mondbilder: USGS Astrogeology / Clementine (gemeinfrei); Erdbilder: NASA Visible Earth</translation>
    </message>
</context>
<context>
    <name>DateControls</name>
    <message>
        <source>Year:</source>
        <translation>Jahr:</translation>
    </message>
    <message>
        <source>Month:</source>
        <translation>Monat:</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Tag:</translation>
    </message>
</context>
<context>
    <name>DayValues</name>
    <message>
        <source>New Moon:</source>
        <translation>Neumond:</translation>
    </message>
    <message>
        <source>First Quarter:</source>
        <translation>Erstes Viertel:</translation>
    </message>
    <message>
        <source>Full Moon:</source>
        <translation>Vollmond:</translation>
    </message>
    <message>
        <source>Last Quarter:</source>
        <translation>Letztes Viertel:</translation>
    </message>
    <message>
        <source>Moon Rise:</source>
        <translation>Mondaufgang:</translation>
    </message>
    <message>
        <source>Moon Transit:</source>
        <translation>Mondkulmination:</translation>
    </message>
    <message>
        <source>Moon Set:</source>
        <translation>Monduntergang:</translation>
    </message>
    <message>
        <source>Moon Phase:</source>
        <translation>Mondphase:</translation>
    </message>
    <message>
        <source>Moon Distance:</source>
        <translation>Entfernung:</translation>
    </message>
    <message>
        <source>Sun Rise:</source>
        <translation>Sonnenaufgang:</translation>
    </message>
    <message>
        <source>Sun Transit:</source>
        <translation>Sonnenkulmination:</translation>
    </message>
    <message>
        <source>Sun Set:</source>
        <translation>Sonnenuntergang:</translation>
    </message>
    <message>
        <source>Show Good Fish Days</source>
        <translation>Gute Angeltage zeigen</translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>How to get correct Moon and Sun data about your location:</source>
        <translation>So erhalten Sie genaue Mond- und Sonnendaten für Ihren Ort:</translation>
    </message>
    <message>
        <source>1. Choose Time Zone (hint from the numbers under the map)</source>
        <translation>1. Zeitzone wählen (die Zahlen unter der Karte helfen)</translation>
    </message>
    <message>
        <source>Its first row names your zone, summer time included</source>
        <translation>Die erste Zeile ist Ihre Zone mit Sommerzeit</translation>
    </message>
    <message>
        <source>2. Mark +0.5 h (+30 min) if you are in for example:</source>
        <translation>2. +0,5 h (+30 min) ankreuzen, wenn Sie z. B. hier sind:</translation>
    </message>
    <message>
        <source>Middle Australia, India, Burma, Afghanistan or Venezuela</source>
        <translation>Zentralaustralien, Indien, Birma, Afghanistan, Venezuela</translation>
    </message>
    <message>
        <source>3. Mark Summer Time (added 1 h) if daylight saving time</source>
        <translation>3. Sommerzeit ankreuzen (plus 1 h), wenn sie gerade gilt</translation>
    </message>
    <message>
        <source>4. Click on map where you are (or Ctrl+F, by name)</source>
        <translation>4. Ihren Ort auf der Karte anklicken oder mit Strg+F suchen</translation>
    </message>
    <message>
        <source>5. Look in map book or search the Internet and refine</source>
        <translation>5. Im Atlas oder im Internet nachsehen und Breite</translation>
    </message>
    <message>
        <source>latitude and longitude to the left of the  map</source>
        <translation>und Länge links neben der Karte genauer einstellen</translation>
    </message>
    <message>
        <source>6. Mark "Local day" for the times of the day on your clock</source>
        <translation>6. „Ortstag“ ankreuzen: die Zeiten des Tages auf Ihrer Uhr</translation>
    </message>
    <message>
        <source>7. Click on "Save settings"</source>
        <translation>7. Auf SAVE SETTINGS klicken</translation>
    </message>
    <message>
        <source>Button "Change start of week":</source>
        <translation>Schaltfläche CHANGE START OF WEEK:</translation>
    </message>
    <message>
        <source> A week starts with Sunday or Monday in different countries</source>
        <translation> Je nach Land beginnt die Woche am Sonntag oder Montag</translation>
    </message>
    <message>
        <source>Mark "Show Good Fish Days":</source>
        <translation>„Gute Angeltage zeigen“ ankreuzen:</translation>
    </message>
    <message>
        <source>Shows a Fish Calendar (good fish days are marked green)</source>
        <translation>Zeigt einen Angelkalender (gute Angeltage in Grün)</translation>
    </message>
    <message>
        <source>"True phases": the phase days as the sky has them; hover a day</source>
        <translation>„Echte Phase“: die Phasentage wie am Himmel; Tag zeigen</translation>
    </message>
</context>
<context>
    <name>LifeCycle</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Minimiert starten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>MoonPictures</name>
    <message>
        <source>+/- 1 day</source>
        <translation>+/- 1 Tag</translation>
    </message>
    <message>
        <source>new Moon</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <source>full Moon</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>waxing</source>
        <translation>zunehmend</translation>
    </message>
    <message>
        <source>waning</source>
        <translation>abnehmend</translation>
    </message>
    <message>
        <source>The Moon on %1: %2 illuminated, %3</source>
        <translation>Der Mond am %1: %2 beleuchtet, %3</translation>
    </message>
    <message>
        <source>The picture shows the Moon's phase to within a day</source>
        <translation>Das Bild zeigt die Mondphase auf einen Tag genau</translation>
    </message>
</context>
<context>
    <name>PlaceControls</name>
    <message>
        <source>Show Lat. / Long.</source>
        <translation>Breite / Länge</translation>
    </message>
    <message>
        <source>Decimal Degrees</source>
        <translation>Dezimalgrad</translation>
    </message>
    <message>
        <source>Degrees, Minutes</source>
        <translation>Grad, Minuten</translation>
    </message>
    <message>
        <source>%1 degrees %2</source>
        <translation>%1 Grad %2</translation>
    </message>
    <message>
        <source>north</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>south</source>
        <translation>Süd</translation>
    </message>
    <message>
        <source>west</source>
        <translation>West</translation>
    </message>
    <message>
        <source>east</source>
        <translation>Ost</translation>
    </message>
</context>
<context>
    <name>SkyCalendar</name>
    <message>
        <source>True phases</source>
        <translation>Echte Phase</translation>
    </message>
    <message>
        <source>New moon</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>Erstes Viertel</translation>
    </message>
    <message>
        <source>Full moon</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Letztes Viertel</translation>
    </message>
    <message>
        <source>new moon</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>erstes Viertel</translation>
    </message>
    <message>
        <source>full moon</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>letztes Viertel</translation>
    </message>
    <message>
        <source>, a supermoon</source>
        <translation>, ein Supermond</translation>
    </message>
    <message>
        <source>Penumbral eclipse of the Moon</source>
        <translation>Halbschatten-Mondfinsternis</translation>
    </message>
    <message>
        <source>Partial eclipse of the Moon</source>
        <translation>Partielle Mondfinsternis</translation>
    </message>
    <message>
        <source>Total eclipse of the Moon</source>
        <translation>Totale Mondfinsternis</translation>
    </message>
    <message>
        <source>Partial eclipse of the Sun</source>
        <translation>Partielle Sonnenfinsternis</translation>
    </message>
    <message>
        <source>Annular eclipse of the Sun</source>
        <translation>Ringförmige Sonnenfinsternis</translation>
    </message>
    <message>
        <source>Total eclipse of the Sun</source>
        <translation>Totale Sonnenfinsternis</translation>
    </message>
    <message>
        <source>Hybrid eclipse of the Sun</source>
        <translation>Hybride Sonnenfinsternis</translation>
    </message>
    <message>
        <source>partial</source>
        <translation>partiell</translation>
    </message>
    <message>
        <source>annular</source>
        <translation>ringförmig</translation>
    </message>
    <message>
        <source>total</source>
        <translation>total</translation>
    </message>
    <message>
        <source>hybrid</source>
        <translation>hybrid</translation>
    </message>
    <message>
        <source>Civil twilight</source>
        <translation>Bürgerliche Dämmerung</translation>
    </message>
    <message>
        <source>Nautical twilight</source>
        <translation>Nautische Dämmerung</translation>
    </message>
    <message>
        <source>Astronomical twilight</source>
        <translation>Astronomische Dämmerung</translation>
    </message>
    <message>
        <source>%1 %2, %3 km</source>
        <translation>%1 %2, %3 km</translation>
    </message>
    <message>
        <source>Perigee</source>
        <translation>Perigäum</translation>
    </message>
    <message>
        <source>Apogee</source>
        <translation>Apogäum</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%1 %2, %3</translation>
    </message>
    <message>
        <source>the Moon up here</source>
        <translation>hier sichtbar</translation>
    </message>
    <message>
        <source>not seen here</source>
        <translation>hier nicht sichtbar</translation>
    </message>
    <message>
        <source>%1: %2 here %3 to %4, %5% covered</source>
        <translation>%1: hier %2 von %3 bis %4, %5 % bedeckt</translation>
    </message>
    <message>
        <source>%1 %2, not seen here</source>
        <translation>%1 %2, hier nicht sichtbar</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 bis %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Solunar major %1</source>
        <translation>Solunare Hauptzeit: %1</translation>
    </message>
    <message>
        <source>Solunar minor %1</source>
        <translation>Solunare Nebenzeit: %1</translation>
    </message>
    <message>
        <source>%1 today at %2</source>
        <translation>%1 heute um %2</translation>
    </message>
    <message>
        <source>%1 today, greatest at %2</source>
        <translation>%1 heute, Maximum um %2</translation>
    </message>
    <message>
        <source>%1 today: %2 here %3 to %4</source>
        <translation>%1 heute: hier %2 von %3 bis %4</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>morgen</translation>
    </message>
    <message>
        <source>in %1 days</source>
        <translation>in %1 Tagen</translation>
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
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>+0.5h (+30 min)</source>
        <translation>+0,5h (+30 min)</translation>
    </message>
    <message>
        <source>Summer Time</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Local day</source>
        <translation>Ortstag</translation>
    </message>
    <message>
        <source>-12 Pacific Ocean nations </source>
        <translation>-12 Pazifische Inselstaaten </translation>
    </message>
    <message>
        <source>-11 Pacific Ocean nations </source>
        <translation>-11 Pazifische Inselstaaten </translation>
    </message>
    <message>
        <source>-10 Hawaii </source>
        <translation>-10 Hawaii </translation>
    </message>
    <message>
        <source>-9  Alaska, Yukon </source>
        <translation>-9  Alaska, Yukon </translation>
    </message>
    <message>
        <source>-8  PST, Pacific USA, British Columbia </source>
        <translation>-8  PST, Pazifikküste der USA, British Columbia </translation>
    </message>
    <message>
        <source>-7  MST, Mountain USA, Alberta </source>
        <translation>-7  MST, Rocky Mountains (USA), Alberta </translation>
    </message>
    <message>
        <source>-6  CST, Central USA, Saskat., Manitoba, Central America </source>
        <translation>-6  CST, Mitte der USA, Saskat., Manitoba, Mittelamerika </translation>
    </message>
    <message>
        <source>-5  EST, Eastern USA, Ontario, Quebec </source>
        <translation>-5  EST, Osten der USA, Ontario, Québec </translation>
    </message>
    <message>
        <source>-4  Labrador, New Brunswick, Nova Scotia </source>
        <translation>-4  Labrador, New Brunswick, Neuschottland </translation>
    </message>
    <message>
        <source>-3  Greenland </source>
        <translation>-3  Grönland </translation>
    </message>
    <message>
        <source>-2  Cape Verde </source>
        <translation>-2  Kap Verde </translation>
    </message>
    <message>
        <source>-1  Atlantic Ocean </source>
        <translation>-1  Atlantischer Ozean </translation>
    </message>
    <message>
        <source>0   UTC, Britain, Ireland, Portugal, Western Africa </source>
        <translation>0   UTC, Großbritannien, Irland, Portugal, Westafrika </translation>
    </message>
    <message>
        <source>+1  CET, Western Europe, Algeria, Nigeria, Angola </source>
        <translation>+1  MEZ, West- und Mitteleuropa, Algerien, Nigeria, Angola </translation>
    </message>
    <message>
        <source>+2  Eastern Europe, Balkans, Libya, Egypt, South Africa </source>
        <translation>+2  Osteuropa, Balkan, Libyen, Ägypten, Südafrika </translation>
    </message>
    <message>
        <source>+3  Moscow, Eastern Africa, Ethiopia, Kenya, Tanzania </source>
        <translation>+3  Moskau, Ostafrika, Äthiopien, Kenia, Tansania </translation>
    </message>
    <message>
        <source>+4  Samara (Russia) </source>
        <translation>+4  Samara (Russland) </translation>
    </message>
    <message>
        <source>+5  Yekaterinburg (Russia) </source>
        <translation>+5  Jekaterinburg (Russland) </translation>
    </message>
    <message>
        <source>+6  Omsk (Russia), Bangladesh </source>
        <translation>+6  Omsk (Russland), Bangladesch </translation>
    </message>
    <message>
        <source>+7  Krasnoyarsk (Russia), Western Indonesia </source>
        <translation>+7  Krasnojarsk (Russland), Westindonesien </translation>
    </message>
    <message>
        <source>+8  China, Hong Kong, Irkutsk (Russia), Philippines, Central Indonesia, Western Australia </source>
        <translation>+8  China, Hongkong, Irkutsk (Russland), Philippinen, Zentralindonesien, Westaustralien </translation>
    </message>
    <message>
        <source>+9  Korea, Japan, Eastern Indonesia, Yakutsk (Russia)</source>
        <translation>+9  Korea, Japan, Ostindonesien, Jakutsk (Russland)</translation>
    </message>
    <message>
        <source>+10 Papua New Guinea, Eastern Australia, Vladivostok (Russia), </source>
        <translation>+10 Papua-Neuguinea, Ostaustralien, Wladiwostok (Russland) </translation>
    </message>
    <message>
        <source>+11 Magadan (Russia) </source>
        <translation>+11 Magadan (Russland) </translation>
    </message>
    <message>
        <source>+12 Kamchatka (Russia), Fiji, New Zealand </source>
        <translation>+12 Kamtschatka (Russland), Fidschi, Neuseeland </translation>
    </message>
    <message>
        <source>the system's zone</source>
        <translation>Zeitzone des Systems</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>gespeichert</translation>
    </message>
</context>
<context>
    <name>noctarion::PlaceSearch</name>
    <message>
        <source>Find a place:</source>
        <translation>Ort suchen:</translation>
    </message>
    <message>
        <source>Find a place</source>
        <translation>Ort suchen</translation>
    </message>
    <message>
        <source>Type a place's name, or the name, a comma and its country code; Return takes it, Escape closes</source>
        <translation>Namen eines Ortes eingeben, oder den Namen, ein Komma und den Ländercode; Eingabe übernimmt, Escape schließt</translation>
    </message>
    <message>
        <source>Name, or Name, CC</source>
        <translation>Name oder Name, Land</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Orte</translation>
    </message>
    <message>
        <source>No place of that name</source>
        <translation>Kein Ort dieses Namens</translation>
    </message>
    <message>
        <source>The table of places cannot be read</source>
        <translation>Die Ortstabelle kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>noctarion::TForm1</name>
    <message>
        <source>New Moon</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Erstes Viertel</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Letztes Viertel</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Latitude degrees</source>
        <translation>Breite, Grad</translation>
    </message>
    <message>
        <source>Latitude hundredths</source>
        <translation>Breite, Hundertstel</translation>
    </message>
    <message>
        <source>Latitude minutes</source>
        <translation>Breite, Minuten</translation>
    </message>
    <message>
        <source>Longitude degrees</source>
        <translation>Länge, Grad</translation>
    </message>
    <message>
        <source>Longitude hundredths</source>
        <translation>Länge, Hundertstel</translation>
    </message>
    <message>
        <source>Longitude minutes</source>
        <translation>Länge, Minuten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Change start of week</source>
        <translation>Wochenbeginn ändern</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>World map</source>
        <translation>Weltkarte</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>good fish day</source>
        <translation>guter Angeltag</translation>
    </message>
    <message>
        <source>An error occurred while loading preferences</source>
        <translation>Beim Laden der Einstellungen ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Day error, please choose day manually</source>
        <translation>Fehler beim Tag, bitte den Tag selbst wählen</translation>
    </message>
    <message>
        <source>Export month to calendar (.ics)…</source>
        <translation>Monat in Kalender exportieren (.ics)…</translation>
    </message>
    <message>
        <source>Save month as PDF…</source>
        <translation>Monat als PDF speichern…</translation>
    </message>
    <message>
        <source>Print month…</source>
        <translation>Monat drucken…</translation>
    </message>
    <message>
        <source>Save month as PDF</source>
        <translation>Monat als PDF speichern</translation>
    </message>
    <message>
        <source>Export month to calendar</source>
        <translation>Monat in Kalender exportieren</translation>
    </message>
    <message>
        <source>The month could not be saved: %1</source>
        <translation>Der Monat konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The month could not be printed: %1</source>
        <translation>Der Monat konnte nicht gedruckt werden: %1</translation>
    </message>
    <message>
        <source>Chosen place: </source>
        <translation>Gewählter Ort: </translation>
    </message>
    <message>
        <source>new moon</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>erstes Viertel</translation>
    </message>
    <message>
        <source>full moon</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>letztes Viertel</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Einstellungen gespeichert</translation>
    </message>
    <message>
        <source>An error occurred during saving settings</source>
        <translation>Beim Speichern der Einstellungen ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>north</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>south</source>
        <translation>Süd</translation>
    </message>
    <message>
        <source>west</source>
        <translation>West</translation>
    </message>
    <message>
        <source>east</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>%1 degrees %2 minutes %3</source>
        <translation>%1 Grad %2 Minuten %3</translation>
    </message>
    <message>
        <source>%1 degrees %2</source>
        <translation>%1 Grad %2</translation>
    </message>
    <message>
        <source>0 degrees</source>
        <translation>0 Grad</translation>
    </message>
    <message>
        <source>Under the cross: </source>
        <translation>Unter dem Kreuz: </translation>
    </message>
    <message>
        <source>Find a place…</source>
        <translation>Ort suchen…</translation>
    </message>
    <message>
        <source>The month could not be saved: %1 is the settings file; choose another file</source>
        <translation>Der Monat konnte nicht gespeichert werden: %1 ist die Einstellungsdatei; bitte eine andere Datei wählen</translation>
    </message>
    <message>
        <source>The month was saved in %1</source>
        <translation>Der Monat wurde in %1 gespeichert</translation>
    </message>
    <message>
        <source>The month was printed to %1</source>
        <translation>Der Monat wurde in %1 gedruckt</translation>
    </message>
    <message>
        <source>The month was sent to the printer %1</source>
        <translation>Der Monat wurde an den Drucker %1 gesendet</translation>
    </message>
    <message>
        <source>Notify of full moon, new moon and eclipses</source>
        <translation>Bei Vollmond, Neumond und Finsternissen melden</translation>
    </message>
</context>
<context>
    <name>noctarion::TSRCalendar</name>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
</context>
<context>
    <name>noctarion::TUrlLabel</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>PrintedMonth</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>New moon</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>Erstes Viertel</translation>
    </message>
    <message>
        <source>Full moon</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Letztes Viertel</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Aufg.</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Unterg.</translation>
    </message>
    <message>
        <source>Perigee</source>
        <translation>Perigäum</translation>
    </message>
    <message>
        <source>Apogee</source>
        <translation>Apogäum</translation>
    </message>
    <message>
        <source>Moon eclipse</source>
        <translation>Mondfinsternis</translation>
    </message>
    <message>
        <source>Sun eclipse</source>
        <translation>Sonnenfinsternis</translation>
    </message>
    <message>
        <source>unseen</source>
        <translation>unsichtbar</translation>
    </message>
    <message>
        <source>super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>Dämm.</translation>
    </message>
    <message>
        <source>fish day</source>
        <translation>Angeltag</translation>
    </message>
    <message>
        <source>Moon and Sun at %1, zone %2. Good fish days are green.</source>
        <translation>Mond und Sonne in %1, Zone %2. Gute Angeltage sind grün.</translation>
    </message>
    <message>
        <source>Moonrise and moonset: the events of the universal-time day of each date, on the zone's clock.</source>
        <translation>Mondaufgang und Monduntergang: die Ereignisse des Weltzeit-Tages jedes Datums, auf der Uhr der Zone.</translation>
    </message>
    <message>
        <source>Moonrise and moonset: the events of each date's local day, midnight to midnight on the zone's clock.</source>
        <translation>Mondaufgang und Monduntergang: die Ereignisse des Ortstages jedes Datums, von Mitternacht bis Mitternacht auf der Uhr der Zone.</translation>
    </message>
</context>
<context>
    <name>CalendarFile</name>
    <message>
        <source>Noctarion: Moon and Sun at %1</source>
        <translation>Noctarion: Mond und Sonne in %1</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Mondaufgang</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Monduntergang</translation>
    </message>
    <message>
        <source>Moon transit</source>
        <translation>Mondkulmination</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <source>Sun transit</source>
        <translation>Sonnenkulmination</translation>
    </message>
    <message>
        <source>New moon</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>Erstes Viertel</translation>
    </message>
    <message>
        <source>Full moon</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Letztes Viertel</translation>
    </message>
    <message>
        <source>Good fish day</source>
        <translation>Guter Angeltag</translation>
    </message>
    <message>
        <source>Major solunar period</source>
        <translation>Solunare Hauptperiode</translation>
    </message>
    <message>
        <source>Minor solunar period</source>
        <translation>Solunare Nebenperiode</translation>
    </message>
    <message>
        <source>Two hours round the Moon's transit</source>
        <translation>Zwei Stunden um die Kulmination des Mondes</translation>
    </message>
    <message>
        <source>One hour round the Moon's rise or set</source>
        <translation>Eine Stunde um Mondaufgang oder Monduntergang</translation>
    </message>
    <message>
        <source>%1 (exact time)</source>
        <translation>%1 (genaue Zeit)</translation>
    </message>
    <message>
        <source>%1 (exact time), supermoon</source>
        <translation>%1 (genaue Zeit), Supermond</translation>
    </message>
    <message>
        <source>The true instant of the phase; a full moon within 24 hours of a perigee is a supermoon</source>
        <translation>Der wahre Zeitpunkt der Phase; ein Vollmond weniger als 24 Stunden vor oder nach einem Perigäum ist ein Supermond</translation>
    </message>
    <message>
        <source>Perigee, %1 km</source>
        <translation>Perigäum, %1 km</translation>
    </message>
    <message>
        <source>Apogee, %1 km</source>
        <translation>Apogäum, %1 km</translation>
    </message>
    <message>
        <source>The Moon nearest the Earth</source>
        <translation>Der Mond in Erdnähe</translation>
    </message>
    <message>
        <source>The Moon farthest from the Earth</source>
        <translation>Der Mond in Erdferne</translation>
    </message>
    <message>
        <source>Penumbral eclipse of the Moon</source>
        <translation>Halbschatten-Mondfinsternis</translation>
    </message>
    <message>
        <source>Partial eclipse of the Moon</source>
        <translation>Partielle Mondfinsternis</translation>
    </message>
    <message>
        <source>Total eclipse of the Moon</source>
        <translation>Totale Mondfinsternis</translation>
    </message>
    <message>
        <source>Partial eclipse of the Sun</source>
        <translation>Partielle Sonnenfinsternis</translation>
    </message>
    <message>
        <source>Annular eclipse of the Sun</source>
        <translation>Ringförmige Sonnenfinsternis</translation>
    </message>
    <message>
        <source>Total eclipse of the Sun</source>
        <translation>Totale Sonnenfinsternis</translation>
    </message>
    <message>
        <source>Hybrid eclipse of the Sun</source>
        <translation>Hybride Sonnenfinsternis</translation>
    </message>
    <message>
        <source>%1 (not seen here)</source>
        <translation>%1 (hier nicht sichtbar)</translation>
    </message>
    <message>
        <source>%1, partial here, %2% covered</source>
        <translation>%1, hier partiell, %2 % bedeckt</translation>
    </message>
    <message>
        <source>%1, annular here, %2% covered</source>
        <translation>%1, hier ringförmig, %2 % bedeckt</translation>
    </message>
    <message>
        <source>%1, total here, %2% covered</source>
        <translation>%1, hier total, %2 % bedeckt</translation>
    </message>
    <message>
        <source>%1, hybrid here, %2% covered</source>
        <translation>%1, hier hybrid, %2 % bedeckt</translation>
    </message>
    <message>
        <source>Greatest eclipse %1</source>
        <translation>Größte Verfinsterung %1</translation>
    </message>
    <message>
        <source>Greatest eclipse %1, magnitude %2</source>
        <translation>Größte Verfinsterung %1, Größe %2</translation>
    </message>
    <message>
        <source>the Moon above the horizon here during it</source>
        <translation>der Mond währenddessen hier über dem Horizont</translation>
    </message>
    <message>
        <source>the Moon below the horizon here</source>
        <translation>der Mond hier unter dem Horizont</translation>
    </message>
    <message>
        <source>Maximum here %1</source>
        <translation>Maximum hier %1</translation>
    </message>
</context>
<context>
    <name>noctarion::PlaceSearch</name>
    <message>
        <source>No place of that name; close names: %1</source>
        <translation>Kein Ort dieses Namens; ähnliche Namen: %1</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>Places: GeoNames (CC BY 4.0); their time zones from OpenStreetMap data (ODbL)</source>
        <translation>Orte: GeoNames (CC BY 4.0); ihre Zeitzonen aus OpenStreetMap-Daten (ODbL)</translation>
    </message>
</context>
<context>
    <name>noctarion::MoonPathView</name>
    <message>
        <source>Moon's path…</source>
        <translation>Mondbahn…</translation>
    </message>
    <message>
        <source>Moon's path</source>
        <translation>Mondbahn</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>E</source>
        <translation>O</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>NW</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Mondaufgang</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Monduntergang</translation>
    </message>
    <message>
        <source>Moon transit</source>
        <translation>Mondkulmination</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <source>Sun transit</source>
        <translation>Sonnenkulmination</translation>
    </message>
    <message>
        <source>%1 high, %2</source>
        <translation>%1 hoch, %2</translation>
    </message>
    <message>
        <source>Moon %1% lit, waxing</source>
        <translation>Mond zu %1% beleuchtet, zunehmend</translation>
    </message>
    <message>
        <source>Moon %1% lit, waning</source>
        <translation>Mond zu %1% beleuchtet, abnehmend</translation>
    </message>
    <message>
        <source>Altitude of the Moon and the Sun through the day</source>
        <translation>Höhe von Mond und Sonne im Lauf des Tages</translation>
    </message>
    <message>
        <source>%1  Moon: altitude %2, azimuth %3  ·  Sun: altitude %4, azimuth %5</source>
        <translation>%1  Mond: Höhe %2, Azimut %3  ·  Sonne: Höhe %4, Azimut %5</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Civil twilight</source>
        <translation>Bürgerliche Dämmerung</translation>
    </message>
    <message>
        <source>Nautical twilight</source>
        <translation>Nautische Dämmerung</translation>
    </message>
    <message>
        <source>Astronomical twilight</source>
        <translation>Astronomische Dämmerung</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Hourly altitude and azimuth of the Moon and the Sun</source>
        <translation>Stündliche Höhe und Azimut von Mond und Sonne</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Moon altitude</source>
        <translation>Mondhöhe</translation>
    </message>
    <message>
        <source>Moon azimuth</source>
        <translation>Mondazimut</translation>
    </message>
    <message>
        <source>Sun altitude</source>
        <translation>Sonnenhöhe</translation>
    </message>
    <message>
        <source>Sun azimuth</source>
        <translation>Sonnenazimut</translation>
    </message>
    <message>
        <source>local day</source>
        <translation>Ortstag</translation>
    </message>
    <message>
        <source>universal-time day</source>
        <translation>Weltzeit-Tag</translation>
    </message>
</context>
<context>
    <name>noctarion::TForm1</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
</context>
</TS>
