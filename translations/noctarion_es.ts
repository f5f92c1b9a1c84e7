<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BottomLines</name>
    <message>
        <source> - the Moon for any day from 1700 to 2500</source>
        <translation> – la Luna de cada día de 1700 a 2500</translation>
    </message>
    <message>
        <source>Homepage: </source>
        <translation>Web: </translation>
    </message>
    <message>
        <source>   E-mail: </source>
        <translation>   Correo: </translation>
    </message>
    <message>
        <source>Credit: </source>
        <translation>Créditos: </translation>
    </message>
    <message>
        <source>Moon imagery: USGS Astrogeology / Clementine (public domain); Earth imagery: NASA Visible Earth</source>
        <translation>Imágenes de la Luna: USGS Astrogeology / Clementine (dominio público); imágenes de la Tierra: NASA Visible Earth</translation>
    </message>
</context>
<context>
    <name>DateControls</name>
    <message>
        <source>Year:</source>
        <translation>Año:</translation>
    </message>
    <message>
        <source>Month:</source>
        <translation>Mes:</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Día:</translation>
    </message>
</context>
<context>
    <name>DayValues</name>
    <message>
        <source>New Moon:</source>
        <translation>Luna nueva:</translation>
    </message>
    <message>
        <source>First Quarter:</source>
        <translation>C. creciente:</translation>
    </message>
    <message>
        <source>Full Moon:</source>
        <translation>Luna llena:</translation>
    </message>
    <message>
        <source>Last Quarter:</source>
        <translation>C. menguante:</translation>
    </message>
    <message>
        <source>Moon Rise:</source>
        <translation>Salida Luna:</translation>
    </message>
    <message>
        <source>Moon Transit:</source>
        <translation>Tránsito Luna:</translation>
    </message>
    <message>
        <source>Moon Set:</source>
        <translation>Puesta Luna:</translation>
    </message>
    <message>
        <source>Moon Phase:</source>
        <translation>Fase Luna:</translation>
    </message>
    <message>
        <source>Moon Distance:</source>
        <translation>Distancia Luna:</translation>
    </message>
    <message>
        <source>Sun Rise:</source>
        <translation>Salida Sol:</translation>
    </message>
    <message>
        <source>Sun Transit:</source>
        <translation>Tránsito Sol:</translation>
    </message>
    <message>
        <source>Sun Set:</source>
        <translation>Puesta Sol:</translation>
    </message>
    <message>
        <source>Show Good Fish Days</source>
        <translation>Días buenos de pesca</translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>How to get correct Moon and Sun data about your location:</source>
        <translation>Cómo obtener datos exactos de Luna y Sol para su lugar:</translation>
    </message>
    <message>
        <source>1. Choose Time Zone (hint from the numbers under the map)</source>
        <translation>1. Elija la zona horaria (guíese por los números del mapa)</translation>
    </message>
    <message>
        <source>Its first row names your zone, summer time included</source>
        <translation>Su primera fila es su zona, con el horario de verano</translation>
    </message>
    <message>
        <source>2. Mark +0.5 h (+30 min) if you are in for example:</source>
        <translation>2. Marque +0,5 h (+30 min) si está, por ejemplo, en:</translation>
    </message>
    <message>
        <source>Middle Australia, India, Burma, Afghanistan or Venezuela</source>
        <translation>Australia central, India, Birmania, Afganistán o Venezuela</translation>
    </message>
    <message>
        <source>3. Mark Summer Time (added 1 h) if daylight saving time</source>
        <translation>3. Marque Verano (+1 h) si rige el horario de verano</translation>
    </message>
    <message>
        <source>4. Click on map where you are (or Ctrl+F, by name)</source>
        <translation>4. Haga clic en el mapa donde está (o Ctrl+F, por nombre)</translation>
    </message>
    <message>
        <source>5. Look in map book or search the Internet and refine</source>
        <translation>5. Consulte un atlas o Internet y ajuste la latitud</translation>
    </message>
    <message>
        <source>latitude and longitude to the left of the  map</source>
        <translation>y la longitud a la izquierda del mapa</translation>
    </message>
    <message>
        <source>6. Mark "Local day" for the times of the day on your clock</source>
        <translation>6. Marque «Día local» para los horarios del día de su reloj</translation>
    </message>
    <message>
        <source>7. Click on "Save settings"</source>
        <translation>7. Haga clic en SAVE SETTINGS</translation>
    </message>
    <message>
        <source>Button "Change start of week":</source>
        <translation>Botón CHANGE START OF WEEK:</translation>
    </message>
    <message>
        <source> A week starts with Sunday or Monday in different countries</source>
        <translation> Según el país, la semana empieza en domingo o lunes</translation>
    </message>
    <message>
        <source>Mark "Show Good Fish Days":</source>
        <translation>Marque «Días buenos de pesca»:</translation>
    </message>
    <message>
        <source>Shows a Fish Calendar (good fish days are marked green)</source>
        <translation>Muestra un calendario de pesca (días buenos en verde)</translation>
    </message>
    <message>
        <source>"True phases": the phase days as the sky has them; hover a day</source>
        <translation>«Fases reales»: los días del cielo; pase sobre un día</translation>
    </message>
</context>
<context>
    <name>LifeCycle</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>MoonPictures</name>
    <message>
        <source>+/- 1 day</source>
        <translation>+/- 1 día</translation>
    </message>
    <message>
        <source>new Moon</source>
        <translation>luna nueva</translation>
    </message>
    <message>
        <source>full Moon</source>
        <translation>luna llena</translation>
    </message>
    <message>
        <source>waxing</source>
        <translation>creciente</translation>
    </message>
    <message>
        <source>waning</source>
        <translation>menguante</translation>
    </message>
    <message>
        <source>The Moon on %1: %2 illuminated, %3</source>
        <translation>La Luna el %1: %2 iluminada, %3</translation>
    </message>
    <message>
        <source>The picture shows the Moon's phase to within a day</source>
        <translation>La imagen muestra la fase lunar con un día de margen</translation>
    </message>
</context>
<context>
    <name>PlaceControls</name>
    <message>
        <source>Show Lat. / Long.</source>
        <translation>Mostrar lat. / long.</translation>
    </message>
    <message>
        <source>Decimal Degrees</source>
        <translation>Grados dec.</translation>
    </message>
    <message>
        <source>Degrees, Minutes</source>
        <translation>Grados, minutos</translation>
    </message>
    <message>
        <source>%1 degrees %2</source>
        <translation>%1 grados %2</translation>
    </message>
    <message>
        <source>north</source>
        <translation>norte</translation>
    </message>
    <message>
        <source>south</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>west</source>
        <translation>oeste</translation>
    </message>
    <message>
        <source>east</source>
        <translation>este</translation>
    </message>
</context>
<context>
    <name>SkyCalendar</name>
    <message>
        <source>True phases</source>
        <translation>Fases reales</translation>
    </message>
    <message>
        <source>New moon</source>
        <translation>Luna nueva</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>Cuarto creciente</translation>
    </message>
    <message>
        <source>Full moon</source>
        <translation>Luna llena</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Cuarto menguante</translation>
    </message>
    <message>
        <source>new moon</source>
        <translation>luna nueva</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>cuarto creciente</translation>
    </message>
    <message>
        <source>full moon</source>
        <translation>luna llena</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>cuarto menguante</translation>
    </message>
    <message>
        <source>, a supermoon</source>
        <translation>, una superluna</translation>
    </message>
    <message>
        <source>Penumbral eclipse of the Moon</source>
        <translation>Eclipse penumbral de Luna</translation>
    </message>
    <message>
        <source>Partial eclipse of the Moon</source>
        <translation>Eclipse parcial de Luna</translation>
    </message>
    <message>
        <source>Total eclipse of the Moon</source>
        <translation>Eclipse total de Luna</translation>
    </message>
    <message>
        <source>Partial eclipse of the Sun</source>
        <translation>Eclipse parcial de Sol</translation>
    </message>
    <message>
        <source>Annular eclipse of the Sun</source>
        <translation>Eclipse anular de Sol</translation>
    </message>
    <message>
        <source>Total eclipse of the Sun</source>
        <translation>Eclipse total de Sol</translation>
    </message>
    <message>
        <source>Hybrid eclipse of the Sun</source>
        <translation>Eclipse híbrido de Sol</translation>
    </message>
    <message>
        <source>partial</source>
        <translation>parcial</translation>
    </message>
    <message>
        <source>annular</source>
        <translation>anular</translation>
    </message>
    <message>
        <source>total</source>
        <translation>total</translation>
    </message>
    <message>
        <source>hybrid</source>
        <translation>híbrido</translation>
    </message>
    <message>
        <source>Civil twilight</source>
        <translation>Crepúsculo civil</translation>
    </message>
    <message>
        <source>Nautical twilight</source>
        <translation>Crepúsculo náutico</translation>
    </message>
    <message>
        <source>Astronomical twilight</source>
        <translation>Crepúsculo astronómico</translation>
    </message>
    <message>
        <source>%1 %2, %3 km</source>
        <translation>%1 %2, %3 km</translation>
    </message>
    <message>
        <source>Perigee</source>
        <translation>Perigeo</translation>
    </message>
    <message>
        <source>Apogee</source>
        <translation>Apogeo</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%1 %2, %3</translation>
    </message>
    <message>
        <source>the Moon up here</source>
        <translation>visible aquí</translation>
    </message>
    <message>
        <source>not seen here</source>
        <translation>no visible aquí</translation>
    </message>
    <message>
        <source>%1: %2 here %3 to %4, %5% covered</source>
        <translation>%1: %2 aquí de %3 a %4, Sol cubierto al %5 %</translation>
    </message>
    <message>
        <source>%1 %2, not seen here</source>
        <translation>%1 %2, no visible aquí</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 de %2 a %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Solunar major %1</source>
        <translation>Periodo solunar mayor: %1</translation>
    </message>
    <message>
        <source>Solunar minor %1</source>
        <translation>Periodo solunar menor: %1</translation>
    </message>
    <message>
        <source>%1 today at %2</source>
        <translation>%1 hoy a las %2</translation>
    </message>
    <message>
        <source>%1 today, greatest at %2</source>
        <translation>%1 hoy, máximo a las %2</translation>
    </message>
    <message>
        <source>%1 today: %2 here %3 to %4</source>
        <translation>%1 hoy: %2 aquí de %3 a %4</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>mañana</translation>
    </message>
    <message>
        <source>in %1 days</source>
        <translation>en %1 días</translation>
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
        <translation>Zona:</translation>
    </message>
    <message>
        <source>+0.5h (+30 min)</source>
        <translation>+0,5h (+30 min)</translation>
    </message>
    <message>
        <source>Summer Time</source>
        <translation>Verano (+1 h)</translation>
    </message>
    <message>
        <source>Local day</source>
        <translation>Día local</translation>
    </message>
    <message>
        <source>-12 Pacific Ocean nations </source>
        <translation>-12 Estados del Pacífico </translation>
    </message>
    <message>
        <source>-11 Pacific Ocean nations </source>
        <translation>-11 Estados del Pacífico </translation>
    </message>
    <message>
        <source>-10 Hawaii </source>
        <translation>-10 Hawái </translation>
    </message>
    <message>
        <source>-9  Alaska, Yukon </source>
        <translation>-9  Alaska, Yukón </translation>
    </message>
    <message>
        <source>-8  PST, Pacific USA, British Columbia </source>
        <translation>-8  PST, costa del Pacífico de EE. UU., Columbia Británica </translation>
    </message>
    <message>
        <source>-7  MST, Mountain USA, Alberta </source>
        <translation>-7  MST, Montañas Rocosas (EE. UU.), Alberta </translation>
    </message>
    <message>
        <source>-6  CST, Central USA, Saskat., Manitoba, Central America </source>
        <translation>-6  CST, centro de EE. UU., Saskat., Manitoba, Centroamérica </translation>
    </message>
    <message>
        <source>-5  EST, Eastern USA, Ontario, Quebec </source>
        <translation>-5  EST, este de EE. UU., Ontario, Quebec </translation>
    </message>
    <message>
        <source>-4  Labrador, New Brunswick, Nova Scotia </source>
        <translation>-4  Labrador, Nuevo Brunswick, Nueva Escocia </translation>
    </message>
    <message>
        <source>-3  Greenland </source>
        <translation>-3  Groenlandia </translation>
    </message>
    <message>
        <source>-2  Cape Verde </source>
        <translation>-2  Cabo Verde </translation>
    </message>
    <message>
        <source>-1  Atlantic Ocean </source>
        <translation>-1  Océano Atlántico </translation>
    </message>
    <message>
        <source>0   UTC, Britain, Ireland, Portugal, Western Africa </source>
        <translation>0   UTC, Reino Unido, Irlanda, Portugal, África occidental </translation>
    </message>
    <message>
        <source>+1  CET, Western Europe, Algeria, Nigeria, Angola </source>
        <translation>+1  CET, Europa occidental, Argelia, Nigeria, Angola </translation>
    </message>
    <message>
        <source>+2  Eastern Europe, Balkans, Libya, Egypt, South Africa </source>
        <translation>+2  Europa oriental, Balcanes, Libia, Egipto, Sudáfrica </translation>
    </message>
    <message>
        <source>+3  Moscow, Eastern Africa, Ethiopia, Kenya, Tanzania </source>
        <translation>+3  Moscú, África oriental, Etiopía, Kenia, Tanzania </translation>
    </message>
    <message>
        <source>+4  Samara (Russia) </source>
        <translation>+4  Samara (Rusia) </translation>
    </message>
    <message>
        <source>+5  Yekaterinburg (Russia) </source>
        <translation>+5  Ekaterimburgo (Rusia) </translation>
    </message>
    <message>
        <source>+6  Omsk (Russia), Bangladesh </source>
        <translation>+6  Omsk (Rusia), Bangladés </translation>
    </message>
    <message>
        <source>+7  Krasnoyarsk (Russia), Western Indonesia </source>
        <translation>+7  Krasnoyarsk (Rusia), Indonesia occidental </translation>
    </message>
    <message>
        <source>+8  China, Hong Kong, Irkutsk (Russia), Philippines, Central Indonesia, Western Australia </source>
        <translation>+8  China, Hong Kong, Irkutsk (Rusia), Filipinas, Indonesia central, Australia Occidental </translation>
    </message>
    <message>
        <source>+9  Korea, Japan, Eastern Indonesia, Yakutsk (Russia)</source>
        <translation>+9  Corea, Japón, Indonesia oriental, Yakutsk (Rusia)</translation>
    </message>
    <message>
        <source>+10 Papua New Guinea, Eastern Australia, Vladivostok (Russia), </source>
        <translation>+10 Papúa Nueva Guinea, Australia oriental, Vladivostok (Rusia) </translation>
    </message>
    <message>
        <source>+11 Magadan (Russia) </source>
        <translation>+11 Magadán (Rusia) </translation>
    </message>
    <message>
        <source>+12 Kamchatka (Russia), Fiji, New Zealand </source>
        <translation>+12 Kamchatka (Rusia), Fiyi, Nueva Zelanda </translation>
    </message>
    <message>
        <source>the system's zone</source>
        <translation>zona del sistema</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>guardada</translation>
    </message>
</context>
<context>
    <name>noctarion::PlaceSearch</name>
    <message>
        <source>Find a place:</source>
        <translation>Buscar un lugar:</translation>
    </message>
    <message>
        <source>Find a place</source>
        <translation>Buscar un lugar</translation>
    </message>
    <message>
        <source>Type a place's name, or the name, a comma and its country code; Return takes it, Escape closes</source>
        <translation>Escriba el nombre de un lugar, o el nombre, una coma y el código del país; Intro lo toma, Escape cierra</translation>
    </message>
    <message>
        <source>Name, or Name, CC</source>
        <translation>Nombre, o Nombre, país</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Lugares</translation>
    </message>
    <message>
        <source>No place of that name</source>
        <translation>Ningún lugar con ese nombre</translation>
    </message>
    <message>
        <source>The table of places cannot be read</source>
        <translation>No se puede leer la tabla de lugares</translation>
    </message>
</context>
<context>
    <name>noctarion::TForm1</name>
    <message>
        <source>New Moon</source>
        <translation>Luna nueva</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Cuarto creciente</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Luna llena</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Cuarto menguante</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Latitude degrees</source>
        <translation>Latitud, grados</translation>
    </message>
    <message>
        <source>Latitude hundredths</source>
        <translation>Latitud, centésimas</translation>
    </message>
    <message>
        <source>Latitude minutes</source>
        <translation>Latitud, minutos</translation>
    </message>
    <message>
        <source>Longitude degrees</source>
        <translation>Longitud, grados</translation>
    </message>
    <message>
        <source>Longitude hundredths</source>
        <translation>Longitud, centésimas</translation>
    </message>
    <message>
        <source>Longitude minutes</source>
        <translation>Longitud, minutos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Guardar la configuración</translation>
    </message>
    <message>
        <source>Change start of week</source>
        <translation>Cambiar inicio de semana</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>World map</source>
        <translation>Mapa del mundo</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>good fish day</source>
        <translation>buen día de pesca</translation>
    </message>
    <message>
        <source>An error occurred while loading preferences</source>
        <translation>Se produjo un error al cargar las preferencias</translation>
    </message>
    <message>
        <source>Day error, please choose day manually</source>
        <translation>Error de día, elija el día manualmente</translation>
    </message>
    <message>
        <source>Export month to calendar (.ics)…</source>
        <translation>Exportar el mes al calendario (.ics)…</translation>
    </message>
    <message>
        <source>Save month as PDF…</source>
        <translation>Guardar el mes como PDF…</translation>
    </message>
    <message>
        <source>Print month…</source>
        <translation>Imprimir el mes…</translation>
    </message>
    <message>
        <source>Save month as PDF</source>
        <translation>Guardar el mes como PDF</translation>
    </message>
    <message>
        <source>Export month to calendar</source>
        <translation>Exportar el mes al calendario</translation>
    </message>
    <message>
        <source>The month could not be saved: %1</source>
        <translation>No se pudo guardar el mes: %1</translation>
    </message>
    <message>
        <source>The month could not be printed: %1</source>
        <translation>No se pudo imprimir el mes: %1</translation>
    </message>
    <message>
        <source>Chosen place: </source>
        <translation>Lugar elegido: </translation>
    </message>
    <message>
        <source>new moon</source>
        <translation>luna nueva</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>cuarto creciente</translation>
    </message>
    <message>
        <source>full moon</source>
        <translation>luna llena</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>cuarto menguante</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Configuración guardada</translation>
    </message>
    <message>
        <source>An error occurred during saving settings</source>
        <translation>Se produjo un error al guardar la configuración</translation>
    </message>
    <message>
        <source>north</source>
        <translation>norte</translation>
    </message>
    <message>
        <source>south</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>west</source>
        <translation>oeste</translation>
    </message>
    <message>
        <source>east</source>
        <translation>este</translation>
    </message>
    <message>
        <source>%1 degrees %2 minutes %3</source>
        <translation>%1 grados %2 minutos %3</translation>
    </message>
    <message>
        <source>%1 degrees %2</source>
        <translation>%1 grados %2</translation>
    </message>
    <message>
        <source>0 degrees</source>
        <translation>0 grados</translation>
    </message>
    <message>
        <source>Under the cross: </source>
        <translation>Bajo la cruz: </translation>
    </message>
    <message>
        <source>Find a place…</source>
        <translation>Buscar un lugar…</translation>
    </message>
    <message>
        <source>The month could not be saved: %1 is the settings file; choose another file</source>
        <translation>No se pudo guardar el mes: %1 es el archivo de configuración; elija otro archivo</translation>
    </message>
    <message>
        <source>The month was saved in %1</source>
        <translation>El mes se guardó en %1</translation>
    </message>
    <message>
        <source>The month was printed to %1</source>
        <translation>El mes se imprimió en %1</translation>
    </message>
    <message>
        <source>The month was sent to the printer %1</source>
        <translation>El mes se envió a la impresora %1</translation>
    </message>
    <message>
        <source>Notify of full moon, new moon and eclipses</source>
        <translation>Avisar de luna llena, luna nueva y eclipses</translation>
    </message>
</context>
<context>
    <name>noctarion::TSRCalendar</name>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
</context>
<context>
    <name>noctarion::TUrlLabel</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>PrintedMonth</name>
    <message>
        <source>January</source>
        <translation>Enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Diciembre</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>New moon</source>
        <translation>Luna nueva</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>Cuarto creciente</translation>
    </message>
    <message>
        <source>Full moon</source>
        <translation>Luna llena</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Cuarto menguante</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Puesta</translation>
    </message>
    <message>
        <source>Perigee</source>
        <translation>Perigeo</translation>
    </message>
    <message>
        <source>Apogee</source>
        <translation>Apogeo</translation>
    </message>
    <message>
        <source>Moon eclipse</source>
        <translation>Eclipse de luna</translation>
    </message>
    <message>
        <source>Sun eclipse</source>
        <translation>Eclipse de sol</translation>
    </message>
    <message>
        <source>unseen</source>
        <translation>invisible</translation>
    </message>
    <message>
        <source>super</source>
        <translation>súper</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>Crepúsc.</translation>
    </message>
    <message>
        <source>fish day</source>
        <translation>día de pesca</translation>
    </message>
    <message>
        <source>Moon and Sun at %1, zone %2. Good fish days are green.</source>
        <translation>Luna y Sol en %1, zona %2. Los días buenos de pesca están en verde.</translation>
    </message>
    <message>
        <source>Moonrise and moonset: the events of the universal-time day of each date, on the zone's clock.</source>
        <translation>Salida y puesta de la Luna: los sucesos del día en tiempo universal de cada fecha, en la hora de la zona.</translation>
    </message>
    <message>
        <source>Moonrise and moonset: the events of each date's local day, midnight to midnight on the zone's clock.</source>
        <translation>Salida y puesta de la Luna: los sucesos del día local de cada fecha, de medianoche a medianoche en la hora de la zona.</translation>
    </message>
</context>
<context>
    <name>CalendarFile</name>
    <message>
        <source>Noctarion: Moon and Sun at %1</source>
        <translation>Noctarion: Luna y Sol en %1</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Salida de la Luna</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Puesta de la Luna</translation>
    </message>
    <message>
        <source>Moon transit</source>
        <translation>Tránsito de la Luna</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Salida del Sol</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Puesta del Sol</translation>
    </message>
    <message>
        <source>Sun transit</source>
        <translation>Tránsito del Sol</translation>
    </message>
    <message>
        <source>New moon</source>
        <translation>Luna nueva</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>Cuarto creciente</translation>
    </message>
    <message>
        <source>Full moon</source>
        <translation>Luna llena</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Cuarto menguante</translation>
    </message>
    <message>
        <source>Good fish day</source>
        <translation>Día bueno para la pesca</translation>
    </message>
    <message>
        <source>Major solunar period</source>
        <translation>Período solunar mayor</translation>
    </message>
    <message>
        <source>Minor solunar period</source>
        <translation>Período solunar menor</translation>
    </message>
    <message>
        <source>Two hours round the Moon's transit</source>
        <translation>Dos horas en torno al tránsito de la Luna</translation>
    </message>
    <message>
        <source>One hour round the Moon's rise or set</source>
        <translation>Una hora en torno a la salida o la puesta de la Luna</translation>
    </message>
    <message>
        <source>%1 (exact time)</source>
        <translation>%1 (hora exacta)</translation>
    </message>
    <message>
        <source>%1 (exact time), supermoon</source>
        <translation>%1 (hora exacta), superluna</translation>
    </message>
    <message>
        <source>The true instant of the phase; a full moon within 24 hours of a perigee is a supermoon</source>
        <translation>El instante verdadero de la fase; una luna llena a menos de 24 horas de un perigeo es una superluna</translation>
    </message>
    <message>
        <source>Perigee, %1 km</source>
        <translation>Perigeo, %1 km</translation>
    </message>
    <message>
        <source>Apogee, %1 km</source>
        <translation>Apogeo, %1 km</translation>
    </message>
    <message>
        <source>The Moon nearest the Earth</source>
        <translation>La Luna en su punto más cercano a la Tierra</translation>
    </message>
    <message>
        <source>The Moon farthest from the Earth</source>
        <translation>La Luna en su punto más lejano de la Tierra</translation>
    </message>
    <message>
        <source>Penumbral eclipse of the Moon</source>
        <translation>Eclipse penumbral de Luna</translation>
    </message>
    <message>
        <source>Partial eclipse of the Moon</source>
        <translation>Eclipse parcial de Luna</translation>
    </message>
    <message>
        <source>Total eclipse of the Moon</source>
        <translation>Eclipse total de Luna</translation>
    </message>
    <message>
        <source>Partial eclipse of the Sun</source>
        <translation>Eclipse parcial de Sol</translation>
    </message>
    <message>
        <source>Annular eclipse of the Sun</source>
        <translation>Eclipse anular de Sol</translation>
    </message>
    <message>
        <source>Total eclipse of the Sun</source>
        <translation>Eclipse total de Sol</translation>
    </message>
    <message>
        <source>Hybrid eclipse of the Sun</source>
        <translation>Eclipse híbrido de Sol</translation>
    </message>
    <message>
        <source>%1 (not seen here)</source>
        <translation>%1 (no visible aquí)</translation>
    </message>
    <message>
        <source>%1, partial here, %2% covered</source>
        <translation>%1, parcial aquí, Sol cubierto al %2 %</translation>
    </message>
    <message>
        <source>%1, annular here, %2% covered</source>
        <translation>%1, anular aquí, Sol cubierto al %2 %</translation>
    </message>
    <message>
        <source>%1, total here, %2% covered</source>
        <translation>%1, total aquí, Sol cubierto al %2 %</translation>
    </message>
    <message>
        <source>%1, hybrid here, %2% covered</source>
        <translation>%1, híbrido aquí, Sol cubierto al %2 %</translation>
    </message>
    <message>
        <source>Greatest eclipse %1</source>
        <translation>Máximo del eclipse %1</translation>
    </message>
    <message>
        <source>Greatest eclipse %1, magnitude %2</source>
        <translation>Máximo del eclipse %1, magnitud %2</translation>
    </message>
    <message>
        <source>the Moon above the horizon here during it</source>
        <translation>la Luna sobre el horizonte aquí durante el eclipse</translation>
    </message>
    <message>
        <source>the Moon below the horizon here</source>
        <translation>la Luna bajo el horizonte aquí</translation>
    </message>
    <message>
        <source>Maximum here %1</source>
        <translation>Máximo aquí %1</translation>
    </message>
</context>
<context>
    <name>noctarion::PlaceSearch</name>
    <message>
        <source>No place of that name; close names: %1</source>
        <translation>Ningún lugar con ese nombre; nombres parecidos: %1</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>Places: GeoNames (CC BY 4.0); their time zones from OpenStreetMap data (ODbL)</source>
        <translation>Lugares: GeoNames (CC BY 4.0); sus husos horarios, de datos de OpenStreetMap (ODbL)</translation>
    </message>
</context>
<context>
    <name>noctarion::MoonPathView</name>
    <message>
        <source>Moon's path…</source>
        <translation>Trayectoria de la Luna…</translation>
    </message>
    <message>
        <source>Moon's path</source>
        <translation>Trayectoria de la Luna</translation>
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
        <translation>Salida de la Luna</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Puesta de la Luna</translation>
    </message>
    <message>
        <source>Moon transit</source>
        <translation>Tránsito de la Luna</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Salida del Sol</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Puesta del Sol</translation>
    </message>
    <message>
        <source>Sun transit</source>
        <translation>Tránsito del Sol</translation>
    </message>
    <message>
        <source>%1 high, %2</source>
        <translation>%1 de altura, %2</translation>
    </message>
    <message>
        <source>Moon %1% lit, waxing</source>
        <translation>Luna iluminada al %1%, creciente</translation>
    </message>
    <message>
        <source>Moon %1% lit, waning</source>
        <translation>Luna iluminada al %1%, menguante</translation>
    </message>
    <message>
        <source>Altitude of the Moon and the Sun through the day</source>
        <translation>Altura de la Luna y del Sol a lo largo del día</translation>
    </message>
    <message>
        <source>%1  Moon: altitude %2, azimuth %3  ·  Sun: altitude %4, azimuth %5</source>
        <translation>%1  Luna: altura %2, acimut %3  ·  Sol: altura %4, acimut %5</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Civil twilight</source>
        <translation>Crepúsculo civil</translation>
    </message>
    <message>
        <source>Nautical twilight</source>
        <translation>Crepúsculo náutico</translation>
    </message>
    <message>
        <source>Astronomical twilight</source>
        <translation>Crepúsculo astronómico</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Hourly altitude and azimuth of the Moon and the Sun</source>
        <translation>Altura y acimut de la Luna y del Sol hora a hora</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Moon altitude</source>
        <translation>Altura de la Luna</translation>
    </message>
    <message>
        <source>Moon azimuth</source>
        <translation>Acimut de la Luna</translation>
    </message>
    <message>
        <source>Sun altitude</source>
        <translation>Altura del Sol</translation>
    </message>
    <message>
        <source>Sun azimuth</source>
        <translation>Acimut del Sol</translation>
    </message>
    <message>
        <source>local day</source>
        <translation>día local</translation>
    </message>
    <message>
        <source>universal-time day</source>
        <translation>día en tiempo universal</translation>
    </message>
</context>
<context>
    <name>noctarion::TForm1</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
</context>
</TS>
