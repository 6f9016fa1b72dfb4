<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AppRouter</name>
    <message>
        <source>no routes for location: %1</source>
        <extracomment>The not-found screen&apos;s debug line; %1 is the location asked for.</extracomment>
        <translation>no hay rutas para la ubicación: %1</translation>
    </message>
</context>
<context>
    <name>CalculatorModel</name>
    <message>
        <source>🔴 High plastic consumption! Consider switching to reusables.</source>
        <translation>🔴 ¡Consumo de plástico alto! Plantéate pasarte a los reutilizables.</translation>
    </message>
    <message>
        <source>🟡 Moderate usage. Room for improvement!</source>
        <translation>🟡 Consumo moderado. ¡Aún puedes mejorar!</translation>
    </message>
    <message>
        <source>🟢 Great job! Keep reducing plastic use!</source>
        <translation>🟢 ¡Buen trabajo! ¡Sigue reduciendo el plástico!</translation>
    </message>
    <message>
        <source>🌊 Amazing water conservation!</source>
        <translation>🌊 ¡Un ahorro de agua increíble!</translation>
    </message>
    <message>
        <source>💧 Good progress!</source>
        <translation>💧 ¡Buen progreso!</translation>
    </message>
    <message>
        <source>💦 Every drop counts!</source>
        <translation>💦 ¡Cada gota cuenta!</translation>
    </message>
</context>
<context>
    <name>CalculatorScreen</name>
    <message>
        <source>IMPACT CALCULATORS</source>
        <translation>CALCULADORAS DE IMPACTO</translation>
    </message>
    <message>
        <source>Plastic Waste</source>
        <translation>Residuos plásticos</translation>
    </message>
    <message>
        <source>Carbon Footprint</source>
        <translation>Huella de carbono</translation>
    </message>
    <message>
        <source>Water Savings</source>
        <translation>Ahorro de agua</translation>
    </message>
    <message>
        <source>Weekly Plastic Usage</source>
        <translation>Consumo semanal de plástico</translation>
    </message>
    <message>
        <source>YOUR PLASTIC FOOTPRINT</source>
        <translation>TU HUELLA DE PLÁSTICO</translation>
    </message>
    <message>
        <source>Plastic Bottles</source>
        <translation>Botellas de plástico</translation>
    </message>
    <message>
        <source>Plastic Bags</source>
        <translation>Bolsas de plástico</translation>
    </message>
    <message>
        <source>Takeaway Containers</source>
        <translation>Envases para llevar</translation>
    </message>
    <message>
        <source>Plastic Straws</source>
        <translation>Pajitas de plástico</translation>
    </message>
    <message>
        <source>Disposable Cups</source>
        <translation>Vasos desechables</translation>
    </message>
    <message>
        <source>Weekly Waste</source>
        <translation>Residuos semanales</translation>
    </message>
    <message>
        <source>20 g per bottle, 5 g per bag, 30 g per container, 0.5 g per straw, 10 g per cup</source>
        <extracomment>Tooltip: what the weekly figure assumes.</extracomment>
        <translation>20 g por botella, 5 g por bolsa, 30 g por envase, 0,5 g por pajita, 10 g por vaso</translation>
    </message>
    <message>
        <source>Yearly Waste</source>
        <translation>Residuos anuales</translation>
    </message>
    <message>
        <source>20 g per bottle, 5 g per bag, 30 g per container, 0.5 g per straw, 10 g per cup, over 52 weeks</source>
        <extracomment>Tooltip: what the yearly figure assumes.</extracomment>
        <translation>20 g por botella, 5 g por bolsa, 30 g por envase, 0,5 g por pajita, 10 g por vaso, durante 52 semanas</translation>
    </message>
    <message>
        <source>Carbon Footprint Calculator</source>
        <translation>Calculadora de huella de carbono</translation>
    </message>
    <message>
        <source>CO₂ EMISSIONS</source>
        <translation>EMISIONES DE CO₂</translation>
    </message>
    <message>
        <source>Annual Plastic Waste (kg)</source>
        <translation>Residuos plásticos anuales (kg)</translation>
    </message>
    <message>
        <source>Recycling Rate (%)</source>
        <translation>Tasa de reciclaje (%)</translation>
    </message>
    <message>
        <source>6 kg CO₂ per kg of plastic, less 0.88 kg per kg recycled; 21 kg CO₂ per tree per year</source>
        <extracomment>Tooltip: what the carbon figures assume.</extracomment>
        <translation>6 kg de CO₂ por kg de plástico, menos 0,88 kg por kg reciclado; 21 kg de CO₂ por árbol al año</translation>
    </message>
    <message>
        <source>kg CO₂ per year</source>
        <translation>kg de CO₂ al año</translation>
    </message>
    <message>
        <source>Water Savings Calculator</source>
        <translation>Calculadora de ahorro de agua</translation>
    </message>
    <message>
        <source>ANNUAL WATER SAVINGS</source>
        <translation>AHORRO ANUAL DE AGUA</translation>
    </message>
    <message>
        <source>Reusable Bottles/Week</source>
        <translation>Botellas reutilizables/semana</translation>
    </message>
    <message>
        <source>Reusable Bags/Month</source>
        <translation>Bolsas reutilizables/mes</translation>
    </message>
    <message>
        <source>Reusable Containers/Week</source>
        <translation>Envases reutilizables/semana</translation>
    </message>
    <message>
        <source>3 litres per reusable bottle and 2 per container each week, 1 litre per reusable bag each month; 65 litres per shower</source>
        <extracomment>Tooltip: what the water figures assume.</extracomment>
        <translation>3 litros por botella reutilizable y 2 por envase cada semana, 1 litro por bolsa reutilizable cada mes; 65 litros por ducha</translation>
    </message>
    <message>
        <source>liters saved per year</source>
        <translation>litros ahorrados al año</translation>
    </message>
    <message>
        <source>%1 kg</source>
        <extracomment>A weight in kilograms, e.g. &quot;0.40 kg&quot;.</extracomment>
        <translation>%1 kg</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a result row: its label, then its figure.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Equivalent to %n trees needed</source>
        <translation>
            <numerusform>Haría falta %n árbol para compensarlo</numerusform>
            <numerusform>Harían falta %n árboles para compensarlo</numerusform>
        </translation>
    </message>
    <message>
        <source>CO₂ emissions: %1 kg CO₂ per year</source>
        <translation>Emisiones de CO₂: %1 kg de CO₂ al año</translation>
    </message>
    <message numerus="yes">
        <source>Equal to %n showers</source>
        <translation>
            <numerusform>Equivale a %n ducha</numerusform>
            <numerusform>Equivale a %n duchas</numerusform>
        </translation>
    </message>
    <message>
        <source>Water saved: %1 liters per year</source>
        <translation>Agua ahorrada: %1 litros al año</translation>
    </message>
    <message>
        <source>Waste</source>
        <extracomment>The calculator tabs&apos; short labels, in a narrow window.</extracomment>
        <translation>Residuos</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>Carbono</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown language &apos;%1&apos; (known: %2)</source>
        <extracomment>%1 is the code asked for, %2 the codes known, e.g. &quot;de, en, es, fr&quot;.</extracomment>
        <translation>idioma desconocido «%1» (disponibles: %2)</translation>
    </message>
    <message>
        <source>Usage: copperwhistler [--lang CODE] [LOCATION]
Learn about plastic pollution and sustainable habits in a retro terminal.

  LOCATION       where to open: /, /quiz, /facts or /calculator (default /)
  --lang CODE    the language: %1 (default: the desktop&apos;s)
  -h, --help     show this help and exit
  -v, --version  show the version and exit
</source>
        <translation>Uso: copperwhistler [--lang CODE] [LOCATION]
Aprende sobre contaminación plástica y hábitos sostenibles en un terminal retro.

  LOCATION       dónde abrir: /, /quiz, /facts o /calculator (por defecto /)
  --lang CODE    el idioma: %1 (por defecto: el del escritorio)
  -h, --help     muestra esta ayuda y sale
  -v, --version  muestra la versión y sale
</translation>
    </message>
    <message>
        <source>--lang needs a language code (try --help)</source>
        <translation>--lang necesita un código de idioma (prueba --help)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (try --help)</source>
        <translation>opción desconocida «%1» (prueba --help)</translation>
    </message>
    <message>
        <source>only one location may be given, not also &apos;%1&apos; (try --help)</source>
        <translation>solo se puede indicar una ubicación, no también «%1» (prueba --help)</translation>
    </message>
</context>
<context>
    <name>ErrorScreen</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error 404</source>
        <translation>Error 404</translation>
    </message>
    <message>
        <source>Page not found in the matrix...</source>
        <translation>Página no encontrada en la matriz...</translation>
    </message>
    <message>
        <source>Return to Terminal</source>
        <translation>Volver al terminal</translation>
    </message>
    <message>
        <source>Debug info: %1</source>
        <extracomment>%1 is the router&apos;s own description of the failure.</extracomment>
        <translation>Info de depuración: %1</translation>
    </message>
</context>
<context>
    <name>FactsData</name>
    <message>
        <source>Every minute, one garbage truck worth of plastic is dumped into our oceans.</source>
        <translation>Cada minuto se vierte en nuestros océanos el plástico de un camión de basura entero.</translation>
    </message>
    <message>
        <source>Ocean Pollution</source>
        <translation>Océanos</translation>
    </message>
    <message>
        <source>A single plastic bag takes up to 1,000 years to degrade in a landfill.</source>
        <translation>Una sola bolsa de plástico tarda hasta 1000 años en degradarse en un vertedero.</translation>
    </message>
    <message>
        <source>Decomposition</source>
        <translation>Descomposición</translation>
    </message>
    <message>
        <source>The average person eats 70,000 microplastics each year.</source>
        <translation>Una persona ingiere de media 70 000 microplásticos al año.</translation>
    </message>
    <message>
        <source>Health Impact</source>
        <translation>Salud</translation>
    </message>
    <message>
        <source>Recycling one ton of plastic saves 7.4 cubic yards of landfill space.</source>
        <translation>Reciclar una tonelada de plástico ahorra 7,4 yardas cúbicas de espacio en un vertedero.</translation>
    </message>
    <message>
        <source>Recycling Benefits</source>
        <translation>Ventajas de reciclar</translation>
    </message>
    <message>
        <source>By 2050, there could be more plastic than fish in the ocean by weight.</source>
        <translation>Para 2050 podría haber en el océano más plástico que peces, en peso.</translation>
    </message>
    <message>
        <source>Future Projections</source>
        <translation>Proyecciones</translation>
    </message>
    <message>
        <source>Over 1 million marine animals die each year from plastic pollution.</source>
        <translation>Más de 1 millón de animales marinos mueren cada año por la contaminación por plásticos.</translation>
    </message>
    <message>
        <source>Wildlife Impact</source>
        <translation>Fauna</translation>
    </message>
    <message>
        <source>91% of plastic waste isn&apos;t recycled globally.</source>
        <translation>El 91 % de los residuos plásticos no se recicla en el mundo.</translation>
    </message>
    <message>
        <source>Recycling Stats</source>
        <translation>Cifras de reciclaje</translation>
    </message>
    <message>
        <source>Plastic production has increased by 200-fold since 1950.</source>
        <translation>La producción de plástico se ha multiplicado por 200 desde 1950.</translation>
    </message>
    <message>
        <source>Production Growth</source>
        <translation>Producción al alza</translation>
    </message>
    <message>
        <source>A plastic water bottle takes 450 years to decompose.</source>
        <translation>Una botella de agua de plástico tarda 450 años en descomponerse.</translation>
    </message>
    <message>
        <source>The Great Pacific Garbage Patch is 3 times the size of France.</source>
        <translation>La gran mancha de basura del Pacífico tiene 3 veces el tamaño de Francia.</translation>
    </message>
    <message>
        <source>Humans have produced 8.3 billion metric tons of plastic since 1950.</source>
        <translation>La humanidad ha producido 8300 millones de toneladas métricas de plástico desde 1950.</translation>
    </message>
    <message>
        <source>Production Stats</source>
        <translation>Cifras de producción</translation>
    </message>
    <message>
        <source>500 billion plastic cups are used globally every year.</source>
        <translation>Cada año se usan en el mundo 500 000 millones de vasos de plástico.</translation>
    </message>
    <message>
        <source>Single-Use Stats</source>
        <translation>Un solo uso</translation>
    </message>
    <message>
        <source>Plastic bottles require up to 700 years to dissolve.</source>
        <translation>Las botellas de plástico tardan hasta 700 años en desintegrarse.</translation>
    </message>
    <message>
        <source>73% of beach litter worldwide is plastic.</source>
        <translation>El 73 % de la basura de las playas del mundo es plástico.</translation>
    </message>
    <message>
        <source>Beach Pollution</source>
        <translation>Playas</translation>
    </message>
    <message>
        <source>1 million plastic bottles are bought every minute globally.</source>
        <translation>Cada minuto se compra en el mundo 1 millón de botellas de plástico.</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <source>Microplastics have been found in 83% of tap water samples worldwide.</source>
        <translation>Se han hallado microplásticos en el 83 % de las muestras de agua del grifo de todo el mundo.</translation>
    </message>
    <message>
        <source>Water Pollution</source>
        <translation>Agua contaminada</translation>
    </message>
    <message>
        <source>Only 1 in 5 plastic bottles are recycled.</source>
        <translation>Solo se recicla 1 de cada 5 botellas de plástico.</translation>
    </message>
    <message>
        <source>Plastic accounts for 10% of all waste we generate.</source>
        <translation>El plástico supone el 10 % de todos los residuos que generamos.</translation>
    </message>
    <message>
        <source>Waste Stats</source>
        <translation>Cifras de residuos</translation>
    </message>
    <message>
        <source>The energy saved from recycling one plastic bottle can power a 60W bulb for 3 hours.</source>
        <translation>La energía que ahorra reciclar una botella de plástico puede encender una bombilla de 60 W durante 3 horas.</translation>
    </message>
    <message>
        <source>Energy Savings</source>
        <translation>Ahorro energético</translation>
    </message>
    <message>
        <source>Plastic bags are used for an average of 12 minutes before being thrown away.</source>
        <translation>Las bolsas de plástico se usan una media de 12 minutos antes de acabar en la basura.</translation>
    </message>
    <message>
        <source>Usage Stats</source>
        <translation>Cifras de uso</translation>
    </message>
    <message>
        <source>If current trends continue, by 2050 there will be 12 billion metric tons of plastic in landfills.</source>
        <translation>Si se mantiene la tendencia actual, para 2050 habrá 12 000 millones de toneladas métricas de plástico en vertederos.</translation>
    </message>
    <message>
        <source>Recycling plastic saves 88% of the energy required to produce plastic from raw materials.</source>
        <translation>Reciclar plástico ahorra el 88 % de la energía necesaria para producirlo a partir de materias primas.</translation>
    </message>
    <message>
        <source>Americans throw away 35 billion plastic bottles every year.</source>
        <translation>Los estadounidenses tiran 35 000 millones de botellas de plástico cada año.</translation>
    </message>
    <message>
        <source>Plastic straws take up to 200 years to decompose.</source>
        <translation>Las pajitas de plástico tardan hasta 200 años en descomponerse.</translation>
    </message>
    <message>
        <source>The carbon footprint of plastic is about 6kg CO2 per kg of plastic.</source>
        <translation>La huella de carbono del plástico es de unos 6 kg de CO₂ por kg de plástico.</translation>
    </message>
    <message>
        <source>Carbon Impact</source>
        <translation>Emisiones de CO₂</translation>
    </message>
</context>
<context>
    <name>FactsScreen</name>
    <message>
        <source>GREEN FACTS</source>
        <translation>DATOS VERDES</translation>
    </message>
    <message>
        <source>Fact copied to clipboard!</source>
        <translation>¡Dato copiado al portapapeles!</translation>
    </message>
    <message>
        <source>Filter by Category</source>
        <translation>Filtrar por categoría</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>DID YOU KNOW?</source>
        <translation>¿SABÍAS QUE…?</translation>
    </message>
    <message>
        <source>Next Fact</source>
        <translation>Otro dato</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Recent Facts</source>
        <translation>Datos recientes</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The &quot;Next Fact&quot; button&apos;s label in a narrow window.</extracomment>
        <translation>Otro</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Sustainability Quiz</source>
        <translation>Test de sostenibilidad</translation>
    </message>
    <message>
        <source>Test your knowledge about plastic recycling and climate action</source>
        <translation>Pon a prueba lo que sabes sobre reciclaje de plástico y acción climática</translation>
    </message>
    <message>
        <source>Green Facts</source>
        <translation>Datos verdes</translation>
    </message>
    <message>
        <source>Discover fascinating facts about environmental conservation</source>
        <translation>Descubre datos fascinantes sobre la conservación del medio ambiente</translation>
    </message>
    <message>
        <source>Impact Calculators</source>
        <translation>Calculadoras de impacto</translation>
    </message>
    <message>
        <source>Calculate your environmental impact and carbon footprint</source>
        <translation>Calcula tu impacto ambiental y tu huella de carbono</translation>
    </message>
    <message>
        <source>Sustainability Command Center</source>
        <extracomment>A line of the welcome banner&apos;s box: at most 64 characters.</extracomment>
        <translation>Centro de mando de sostenibilidad</translation>
    </message>
    <message>
        <source>Powered by Brimel Technologies</source>
        <extracomment>A line of the welcome banner&apos;s box: at most 64 characters.</extracomment>
        <translation>Impulsado por Brimel Technologies</translation>
    </message>
    <message>
        <source>Founded by Quillemaine</source>
        <extracomment>A line of the welcome banner&apos;s box (also the footer): at most 64 characters.</extracomment>
        <translation>Fundado por Quillemaine</translation>
    </message>
    <message>
        <source>Welcome to the future of sustainability education!</source>
        <translation>¡Bienvenido al futuro de la educación en sostenibilidad!</translation>
    </message>
    <message>
        <source>System Status: ONLINE</source>
        <translation>Estado del sistema: EN LÍNEA</translation>
    </message>
    <message>
        <source>Connection: SECURE</source>
        <translation>Conexión: SEGURA</translation>
    </message>
    <message>
        <source>Ready for sustainability protocols...</source>
        <translation>Listo para los protocolos de sostenibilidad...</translation>
    </message>
    <message>
        <source>Select your mission:</source>
        <extracomment>After the shell prompt &quot;copper@whistler:~$&quot;, which stays as it is.</extracomment>
        <translation>Elige tu misión:</translation>
    </message>
    <message>
        <source>Type &quot;help&quot; for commands or click options above</source>
        <extracomment>&quot;help&quot; is a terminal command: keep it as it is, between straight quotes.</extracomment>
        <translation>Escribe "help" para ver los comandos o haz clic en una opción de arriba</translation>
    </message>
    <message>
        <source>Making sustainability education accessible to everyone</source>
        <translation>Educación en sostenibilidad al alcance de todos</translation>
    </message>
</context>
<context>
    <name>QuizData</name>
    <message>
        <source>What percentage of plastic waste is actually recycled globally?</source>
        <translation>¿Qué porcentaje de los residuos plásticos se recicla realmente en el mundo?</translation>
    </message>
    <message>
        <source>9%</source>
        <translation>9 %</translation>
    </message>
    <message>
        <source>25%</source>
        <translation>25 %</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50 %</translation>
    </message>
    <message>
        <source>75%</source>
        <translation>75 %</translation>
    </message>
    <message>
        <source>Only about 9% of plastic waste ever produced has been recycled. Most ends up in landfills or the environment.</source>
        <translation>Solo se ha reciclado alrededor del 9 % de todos los residuos plásticos generados. La mayoría acaba en vertederos o en el medio ambiente.</translation>
    </message>
    <message>
        <source>Which type of plastic is most commonly recycled?</source>
        <translation>¿Qué tipo de plástico es el que más se recicla?</translation>
    </message>
    <message>
        <source>PVC (#3)</source>
        <translation>PVC (#3)</translation>
    </message>
    <message>
        <source>PET (#1)</source>
        <translation>PET (#1)</translation>
    </message>
    <message>
        <source>PS (#6)</source>
        <translation>PS (#6)</translation>
    </message>
    <message>
        <source>PP (#5)</source>
        <translation>PP (#5)</translation>
    </message>
    <message>
        <source>PET (Polyethylene Terephthalate) bottles are the most commonly recycled plastics worldwide.</source>
        <translation>Las botellas de PET (tereftalato de polietileno) son los plásticos más reciclados del mundo.</translation>
    </message>
    <message>
        <source>How long does it take for a plastic bottle to decompose?</source>
        <translation>¿Cuánto tarda en descomponerse una botella de plástico?</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10 años</translation>
    </message>
    <message>
        <source>50 years</source>
        <translation>50 años</translation>
    </message>
    <message>
        <source>100 years</source>
        <translation>100 años</translation>
    </message>
    <message>
        <source>450+ years</source>
        <translation>450+ años</translation>
    </message>
    <message>
        <source>Plastic bottles can take 450 years or more to decompose in the environment.</source>
        <translation>Las botellas de plástico pueden tardar 450 años o más en descomponerse en el medio ambiente.</translation>
    </message>
    <message>
        <source>What is the Great Pacific Garbage Patch?</source>
        <translation>¿Qué es la gran mancha de basura del Pacífico?</translation>
    </message>
    <message>
        <source>A recycling facility</source>
        <translation>Una planta de reciclaje</translation>
    </message>
    <message>
        <source>A massive collection of marine debris</source>
        <translation>Una enorme acumulación de residuos marinos</translation>
    </message>
    <message>
        <source>An island made of plastic</source>
        <translation>Una isla hecha de plástico</translation>
    </message>
    <message>
        <source>A conservation area</source>
        <translation>Una zona de conservación</translation>
    </message>
    <message>
        <source>The Great Pacific Garbage Patch is a massive collection of marine debris in the North Pacific Ocean.</source>
        <translation>La gran mancha de basura del Pacífico es una enorme acumulación de residuos marinos en el océano Pacífico Norte.</translation>
    </message>
    <message>
        <source>Which country produces the most plastic waste per capita?</source>
        <translation>¿Qué país genera más residuos plásticos por habitante?</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>India</source>
        <translation>India</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Estados Unidos</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>The United States produces the most plastic waste per capita, despite having advanced recycling infrastructure.</source>
        <translation>Estados Unidos es el país que más residuos plásticos genera por habitante, pese a tener una infraestructura de reciclaje avanzada.</translation>
    </message>
    <message>
        <source>What does the recycling symbol number on plastic indicate?</source>
        <translation>¿Qué indica el número del símbolo de reciclaje en los plásticos?</translation>
    </message>
    <message>
        <source>Quality rating</source>
        <translation>Nivel de calidad</translation>
    </message>
    <message>
        <source>Type of plastic resin</source>
        <translation>Tipo de resina plástica</translation>
    </message>
    <message>
        <source>Times it can be recycled</source>
        <translation>Veces que puede reciclarse</translation>
    </message>
    <message>
        <source>Manufacturing date</source>
        <translation>Fecha de fabricación</translation>
    </message>
    <message>
        <source>The number indicates the type of plastic resin used, helping recyclers sort materials properly.</source>
        <translation>El número indica el tipo de resina plástica utilizada, lo que ayuda a los recicladores a clasificar bien los materiales.</translation>
    </message>
    <message>
        <source>How much plastic enters the ocean every year?</source>
        <translation>¿Cuánto plástico llega al océano cada año?</translation>
    </message>
    <message>
        <source>1 million tons</source>
        <translation>1 millón de toneladas</translation>
    </message>
    <message>
        <source>8 million tons</source>
        <translation>8 millones de toneladas</translation>
    </message>
    <message>
        <source>20 million tons</source>
        <translation>20 millones de toneladas</translation>
    </message>
    <message>
        <source>50 million tons</source>
        <translation>50 millones de toneladas</translation>
    </message>
    <message>
        <source>Approximately 8 million metric tons of plastic waste enters the ocean annually.</source>
        <translation>Cada año llegan al océano unos 8 millones de toneladas métricas de residuos plásticos.</translation>
    </message>
    <message>
        <source>What is &apos;microplastic&apos;?</source>
        <translation>¿Qué es el «microplástico»?</translation>
    </message>
    <message>
        <source>Recyclable plastic</source>
        <translation>Plástico reciclable</translation>
    </message>
    <message>
        <source>Plastic pieces smaller than 5mm</source>
        <translation>Trozos de plástico de menos de 5 mm</translation>
    </message>
    <message>
        <source>Biodegradable plastic</source>
        <translation>Plástico biodegradable</translation>
    </message>
    <message>
        <source>Compressed plastic waste</source>
        <translation>Residuos plásticos compactados</translation>
    </message>
    <message>
        <source>Microplastics are tiny plastic particles less than 5mm in size that pollute our environment.</source>
        <translation>Los microplásticos son diminutas partículas de plástico de menos de 5 mm que contaminan nuestro entorno.</translation>
    </message>
    <message>
        <source>Which everyday item releases the most microplastics?</source>
        <translation>¿Qué objeto cotidiano libera más microplásticos?</translation>
    </message>
    <message>
        <source>Plastic bags</source>
        <translation>Bolsas de plástico</translation>
    </message>
    <message>
        <source>Water bottles</source>
        <translation>Botellas de agua</translation>
    </message>
    <message>
        <source>Synthetic clothing</source>
        <translation>Ropa sintética</translation>
    </message>
    <message>
        <source>Food packaging</source>
        <translation>Envases de alimentos</translation>
    </message>
    <message>
        <source>Washing synthetic clothing releases millions of microplastic fibers into water systems.</source>
        <translation>Lavar ropa sintética libera millones de fibras de microplástico en las aguas residuales.</translation>
    </message>
    <message>
        <source>What is the most effective way to reduce plastic pollution?</source>
        <translation>¿Cuál es la forma más eficaz de reducir la contaminación por plásticos?</translation>
    </message>
    <message>
        <source>Recycling more</source>
        <translation>Reciclar más</translation>
    </message>
    <message>
        <source>Using biodegradable plastics</source>
        <translation>Usar plásticos biodegradables</translation>
    </message>
    <message>
        <source>Reducing single-use plastics</source>
        <translation>Reducir los plásticos de un solo uso</translation>
    </message>
    <message>
        <source>Ocean cleanup</source>
        <translation>Limpiar los océanos</translation>
    </message>
    <message>
        <source>Reducing single-use plastic consumption is the most effective way to combat plastic pollution at its source.</source>
        <translation>Reducir el consumo de plásticos de un solo uso es la forma más eficaz de combatir la contaminación por plásticos en su origen.</translation>
    </message>
</context>
<context>
    <name>QuizOptionTile</name>
    <message>
        <source>Correct</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrecto</translation>
    </message>
    <message>
        <source> — your answer, correct</source>
        <translation> — tu respuesta, correcta</translation>
    </message>
    <message>
        <source> — correct answer</source>
        <translation> — respuesta correcta</translation>
    </message>
    <message>
        <source> — your answer, wrong</source>
        <translation> — tu respuesta, incorrecta</translation>
    </message>
</context>
<context>
    <name>QuizScreen</name>
    <message>
        <source>🌟 Excellent! You&apos;re a sustainability expert!</source>
        <translation>🌟 ¡Excelente! ¡Eres un as de la sostenibilidad!</translation>
    </message>
    <message>
        <source>💚 Good job! You have solid environmental knowledge.</source>
        <translation>💚 ¡Buen trabajo! Tienes sólidos conocimientos ambientales.</translation>
    </message>
    <message>
        <source>🌱 Not bad! Keep learning about sustainability.</source>
        <translation>🌱 ¡Nada mal! Sigue aprendiendo sobre sostenibilidad.</translation>
    </message>
    <message>
        <source>🌍 Keep exploring! Every bit of knowledge helps our planet.</source>
        <translation>🌍 ¡Sigue explorando! Todo lo que aprendes ayuda a nuestro planeta.</translation>
    </message>
    <message>
        <source>SUSTAINABILITY QUIZ</source>
        <translation>TEST DE SOSTENIBILIDAD</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explicación</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Siguiente pregunta</translation>
    </message>
    <message>
        <source>QUIZ COMPLETED!</source>
        <translation>¡TEST COMPLETADO!</translation>
    </message>
    <message>
        <source>Your Score</source>
        <translation>Tu puntuación</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pregunta %1 de %2</translation>
    </message>
    <message>
        <source>View Results</source>
        <translation>Ver resultados</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Trofeo</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The final score as a percentage, e.g. &quot;80%&quot;.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Score: %1/%2</source>
        <extracomment>The running score: right answers / questions answered.</extracomment>
        <translation>Puntos: %1/%2</translation>
    </message>
    <message>
        <source>Correct. %1</source>
        <translation>Correcto. %1</translation>
    </message>
    <message>
        <source>Wrong. The right answer is %1: %2. %3</source>
        <translation>Incorrecto. La respuesta correcta es la %1: %2. %3</translation>
    </message>
    <message>
        <source>Quiz completed. Score %1 of %2, %3%.</source>
        <translation>Test completado. Puntuación: %1 de %2, %3 %.</translation>
    </message>
</context>
<context>
    <name>ui::TabStrip</name>
    <message>
        <source>Tab %1 of %2</source>
        <translation>Pestaña %1 de %2</translation>
    </message>
</context>
<context>
    <name>ui::TopBar</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
</TS>
