<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppRouter</name>
    <message>
        <source>no routes for location: %1</source>
        <extracomment>The not-found screen&apos;s debug line; %1 is the location asked for.</extracomment>
        <translation>keine Route für den Pfad: %1</translation>
    </message>
</context>
<context>
    <name>CalculatorModel</name>
    <message>
        <source>🔴 High plastic consumption! Consider switching to reusables.</source>
        <translation>🔴 Hoher Plastikverbrauch! Überleg dir, auf Mehrweg umzusteigen.</translation>
    </message>
    <message>
        <source>🟡 Moderate usage. Room for improvement!</source>
        <translation>🟡 Mäßiger Verbrauch. Da ist noch Luft nach oben!</translation>
    </message>
    <message>
        <source>🟢 Great job! Keep reducing plastic use!</source>
        <translation>🟢 Super gemacht! Spar weiter Plastik ein!</translation>
    </message>
    <message>
        <source>🌊 Amazing water conservation!</source>
        <translation>🌊 Beeindruckend viel Wasser gespart!</translation>
    </message>
    <message>
        <source>💧 Good progress!</source>
        <translation>💧 Gute Fortschritte!</translation>
    </message>
    <message>
        <source>💦 Every drop counts!</source>
        <translation>💦 Jeder Tropfen zählt!</translation>
    </message>
</context>
<context>
    <name>CalculatorScreen</name>
    <message>
        <source>IMPACT CALCULATORS</source>
        <translation>UMWELTRECHNER</translation>
    </message>
    <message>
        <source>Plastic Waste</source>
        <translation>Plastikmüll</translation>
    </message>
    <message>
        <source>Carbon Footprint</source>
        <translation>CO₂-Fußabdruck</translation>
    </message>
    <message>
        <source>Water Savings</source>
        <translation>Wasserersparnis</translation>
    </message>
    <message>
        <source>Weekly Plastic Usage</source>
        <translation>Plastikverbrauch pro Woche</translation>
    </message>
    <message>
        <source>YOUR PLASTIC FOOTPRINT</source>
        <translation>DEIN PLASTIK-FUSSABDRUCK</translation>
    </message>
    <message>
        <source>Plastic Bottles</source>
        <translation>Plastikflaschen</translation>
    </message>
    <message>
        <source>Plastic Bags</source>
        <translation>Plastiktüten</translation>
    </message>
    <message>
        <source>Takeaway Containers</source>
        <translation>To-go-Behälter</translation>
    </message>
    <message>
        <source>Plastic Straws</source>
        <translation>Plastikstrohhalme</translation>
    </message>
    <message>
        <source>Disposable Cups</source>
        <translation>Einwegbecher</translation>
    </message>
    <message>
        <source>Weekly Waste</source>
        <translation>Müll pro Woche</translation>
    </message>
    <message>
        <source>20 g per bottle, 5 g per bag, 30 g per container, 0.5 g per straw, 10 g per cup</source>
        <extracomment>Tooltip: what the weekly figure assumes.</extracomment>
        <translation>20 g pro Flasche, 5 g pro Tüte, 30 g pro Behälter, 0,5 g pro Strohhalm, 10 g pro Becher</translation>
    </message>
    <message>
        <source>Yearly Waste</source>
        <translation>Müll pro Jahr</translation>
    </message>
    <message>
        <source>20 g per bottle, 5 g per bag, 30 g per container, 0.5 g per straw, 10 g per cup, over 52 weeks</source>
        <extracomment>Tooltip: what the yearly figure assumes.</extracomment>
        <translation>20 g pro Flasche, 5 g pro Tüte, 30 g pro Behälter, 0,5 g pro Strohhalm, 10 g pro Becher, über 52 Wochen</translation>
    </message>
    <message>
        <source>Carbon Footprint Calculator</source>
        <translation>CO₂-Fußabdruck-Rechner</translation>
    </message>
    <message>
        <source>CO₂ EMISSIONS</source>
        <translation>CO₂-EMISSIONEN</translation>
    </message>
    <message>
        <source>Annual Plastic Waste (kg)</source>
        <translation>Plastikmüll pro Jahr (kg)</translation>
    </message>
    <message>
        <source>Recycling Rate (%)</source>
        <translation>Recyclingquote (%)</translation>
    </message>
    <message>
        <source>6 kg CO₂ per kg of plastic, less 0.88 kg per kg recycled; 21 kg CO₂ per tree per year</source>
        <extracomment>Tooltip: what the carbon figures assume.</extracomment>
        <translation>6 kg CO₂ pro kg Plastik, abzüglich 0,88 kg pro recyceltem kg; 21 kg CO₂ pro Baum und Jahr</translation>
    </message>
    <message>
        <source>kg CO₂ per year</source>
        <translation>kg CO₂ pro Jahr</translation>
    </message>
    <message>
        <source>Water Savings Calculator</source>
        <translation>Wasserersparnis-Rechner</translation>
    </message>
    <message>
        <source>ANNUAL WATER SAVINGS</source>
        <translation>JÄHRLICHE WASSERERSPARNIS</translation>
    </message>
    <message>
        <source>Reusable Bottles/Week</source>
        <translation>Mehrwegflaschen/Woche</translation>
    </message>
    <message>
        <source>Reusable Bags/Month</source>
        <translation>Mehrwegtaschen/Monat</translation>
    </message>
    <message>
        <source>Reusable Containers/Week</source>
        <translation>Mehrwegbehälter/Woche</translation>
    </message>
    <message>
        <source>3 litres per reusable bottle and 2 per container each week, 1 litre per reusable bag each month; 65 litres per shower</source>
        <extracomment>Tooltip: what the water figures assume.</extracomment>
        <translation>3 Liter je Mehrwegflasche und 2 je Behälter pro Woche, 1 Liter je Mehrwegtasche pro Monat; 65 Liter je Dusche</translation>
    </message>
    <message>
        <source>liters saved per year</source>
        <translation>Liter pro Jahr gespart</translation>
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
            <numerusform>Dafür wäre %n Baum nötig</numerusform>
            <numerusform>Dafür wären %n Bäume nötig</numerusform>
        </translation>
    </message>
    <message>
        <source>CO₂ emissions: %1 kg CO₂ per year</source>
        <translation>CO₂-Emissionen: %1 kg CO₂ pro Jahr</translation>
    </message>
    <message numerus="yes">
        <source>Equal to %n showers</source>
        <translation>
            <numerusform>Entspricht %n Dusche</numerusform>
            <numerusform>Entspricht %n Duschen</numerusform>
        </translation>
    </message>
    <message>
        <source>Water saved: %1 liters per year</source>
        <translation>Gespartes Wasser: %1 Liter pro Jahr</translation>
    </message>
    <message>
        <source>Waste</source>
        <extracomment>The calculator tabs&apos; short labels, in a narrow window.</extracomment>
        <translation>Müll</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>CO₂</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown language &apos;%1&apos; (known: %2)</source>
        <extracomment>%1 is the code asked for, %2 the codes known, e.g. &quot;de, en, es, fr&quot;.</extracomment>
        <translation>unbekannte Sprache „%1“ (bekannt: %2)</translation>
    </message>
    <message>
        <source>Usage: copperwhistler [--lang CODE] [LOCATION]
Learn about plastic pollution and sustainable habits in a retro terminal.

  LOCATION       where to open: /, /quiz, /facts or /calculator (default /)
  --lang CODE    the language: %1 (default: the desktop&apos;s)
  -h, --help     show this help and exit
  -v, --version  show the version and exit
</source>
        <translation>Aufruf: copperwhistler [--lang CODE] [LOCATION]
Lerne im Retro-Terminal mehr über Plastikmüll und nachhaltige Gewohnheiten.

  LOCATION       Startpfad: /, /quiz, /facts oder /calculator (Standard: /)
  --lang CODE    die Sprache: %1 (Standard: die des Desktops)
  -h, --help     diese Hilfe anzeigen und beenden
  -v, --version  die Version anzeigen und beenden
</translation>
    </message>
    <message>
        <source>--lang needs a language code (try --help)</source>
        <translation>--lang braucht einen Sprachcode (siehe --help)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (try --help)</source>
        <translation>unbekannte Option „%1“ (siehe --help)</translation>
    </message>
    <message>
        <source>only one location may be given, not also &apos;%1&apos; (try --help)</source>
        <translation>nur ein Pfad ist erlaubt, nicht zusätzlich „%1“ (siehe --help)</translation>
    </message>
</context>
<context>
    <name>ErrorScreen</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error 404</source>
        <translation>Fehler 404</translation>
    </message>
    <message>
        <source>Page not found in the matrix...</source>
        <translation>Seite nicht in der Matrix gefunden...</translation>
    </message>
    <message>
        <source>Return to Terminal</source>
        <translation>Zurück zum Terminal</translation>
    </message>
    <message>
        <source>Debug info: %1</source>
        <extracomment>%1 is the router&apos;s own description of the failure.</extracomment>
        <translation>Debug-Info: %1</translation>
    </message>
</context>
<context>
    <name>FactsData</name>
    <message>
        <source>Every minute, one garbage truck worth of plastic is dumped into our oceans.</source>
        <translation>Jede Minute wird eine Müllwagenladung Plastik in unsere Meere gekippt.</translation>
    </message>
    <message>
        <source>Ocean Pollution</source>
        <translation>Meeresmüll</translation>
    </message>
    <message>
        <source>A single plastic bag takes up to 1,000 years to degrade in a landfill.</source>
        <translation>Eine einzige Plastiktüte braucht auf der Deponie bis zu 1.000 Jahre, um sich zu zersetzen.</translation>
    </message>
    <message>
        <source>Decomposition</source>
        <translation>Zersetzung</translation>
    </message>
    <message>
        <source>The average person eats 70,000 microplastics each year.</source>
        <translation>Jeder Mensch isst im Schnitt 70.000 Mikroplastikteilchen pro Jahr.</translation>
    </message>
    <message>
        <source>Health Impact</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>Recycling one ton of plastic saves 7.4 cubic yards of landfill space.</source>
        <translation>Das Recycling einer Tonne Plastik spart 7,4 Kubikyard Platz auf der Deponie.</translation>
    </message>
    <message>
        <source>Recycling Benefits</source>
        <translation>Recyclingnutzen</translation>
    </message>
    <message>
        <source>By 2050, there could be more plastic than fish in the ocean by weight.</source>
        <translation>Bis 2050 könnte im Meer nach Gewicht mehr Plastik als Fisch schwimmen.</translation>
    </message>
    <message>
        <source>Future Projections</source>
        <translation>Prognosen</translation>
    </message>
    <message>
        <source>Over 1 million marine animals die each year from plastic pollution.</source>
        <translation>Jedes Jahr sterben über 1 Million Meerestiere an Plastikverschmutzung.</translation>
    </message>
    <message>
        <source>Wildlife Impact</source>
        <translation>Tierwelt</translation>
    </message>
    <message>
        <source>91% of plastic waste isn&apos;t recycled globally.</source>
        <translation>Weltweit werden 91 % des Plastikmülls nicht recycelt.</translation>
    </message>
    <message>
        <source>Recycling Stats</source>
        <translation>Recyclingzahlen</translation>
    </message>
    <message>
        <source>Plastic production has increased by 200-fold since 1950.</source>
        <translation>Die Plastikproduktion ist seit 1950 auf das 200-Fache gestiegen.</translation>
    </message>
    <message>
        <source>Production Growth</source>
        <translation>Produktionsanstieg</translation>
    </message>
    <message>
        <source>A plastic water bottle takes 450 years to decompose.</source>
        <translation>Eine Wasserflasche aus Plastik braucht 450 Jahre, um sich zu zersetzen.</translation>
    </message>
    <message>
        <source>The Great Pacific Garbage Patch is 3 times the size of France.</source>
        <translation>Der Große Pazifische Müllteppich ist 3-mal so groß wie Frankreich.</translation>
    </message>
    <message>
        <source>Humans have produced 8.3 billion metric tons of plastic since 1950.</source>
        <translation>Seit 1950 hat die Menschheit 8,3 Milliarden Tonnen Plastik produziert.</translation>
    </message>
    <message>
        <source>Production Stats</source>
        <translation>Produktionszahlen</translation>
    </message>
    <message>
        <source>500 billion plastic cups are used globally every year.</source>
        <translation>Weltweit werden jedes Jahr 500 Milliarden Plastikbecher verwendet.</translation>
    </message>
    <message>
        <source>Single-Use Stats</source>
        <translation>Einweg in Zahlen</translation>
    </message>
    <message>
        <source>Plastic bottles require up to 700 years to dissolve.</source>
        <translation>Plastikflaschen brauchen bis zu 700 Jahre, um sich aufzulösen.</translation>
    </message>
    <message>
        <source>73% of beach litter worldwide is plastic.</source>
        <translation>73 % des Strandmülls weltweit bestehen aus Plastik.</translation>
    </message>
    <message>
        <source>Beach Pollution</source>
        <translation>Strandmüll</translation>
    </message>
    <message>
        <source>1 million plastic bottles are bought every minute globally.</source>
        <translation>Weltweit werden jede Minute 1 Million Plastikflaschen gekauft.</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>Konsum</translation>
    </message>
    <message>
        <source>Microplastics have been found in 83% of tap water samples worldwide.</source>
        <translation>In 83 % der Leitungswasserproben weltweit wurde Mikroplastik gefunden.</translation>
    </message>
    <message>
        <source>Water Pollution</source>
        <translation>Wasserbelastung</translation>
    </message>
    <message>
        <source>Only 1 in 5 plastic bottles are recycled.</source>
        <translation>Nur 1 von 5 Plastikflaschen wird recycelt.</translation>
    </message>
    <message>
        <source>Plastic accounts for 10% of all waste we generate.</source>
        <translation>Plastik macht 10 % unseres gesamten Mülls aus.</translation>
    </message>
    <message>
        <source>Waste Stats</source>
        <translation>Müllzahlen</translation>
    </message>
    <message>
        <source>The energy saved from recycling one plastic bottle can power a 60W bulb for 3 hours.</source>
        <translation>Die beim Recycling einer Plastikflasche gesparte Energie lässt eine Glühbirne mit 60 W ganze 3 Stunden leuchten.</translation>
    </message>
    <message>
        <source>Energy Savings</source>
        <translation>Energieersparnis</translation>
    </message>
    <message>
        <source>Plastic bags are used for an average of 12 minutes before being thrown away.</source>
        <translation>Plastiktüten werden im Schnitt 12 Minuten lang benutzt, bevor sie im Müll landen.</translation>
    </message>
    <message>
        <source>Usage Stats</source>
        <translation>Nutzungszahlen</translation>
    </message>
    <message>
        <source>If current trends continue, by 2050 there will be 12 billion metric tons of plastic in landfills.</source>
        <translation>Setzt sich der aktuelle Trend fort, lagern bis 2050 auf Deponien 12 Milliarden Tonnen Plastik.</translation>
    </message>
    <message>
        <source>Recycling plastic saves 88% of the energy required to produce plastic from raw materials.</source>
        <translation>Plastik-Recycling spart 88 % der Energie, die man braucht, um Plastik aus Rohstoffen herzustellen.</translation>
    </message>
    <message>
        <source>Americans throw away 35 billion plastic bottles every year.</source>
        <translation>US-Amerikaner werfen jedes Jahr 35 Milliarden Plastikflaschen weg.</translation>
    </message>
    <message>
        <source>Plastic straws take up to 200 years to decompose.</source>
        <translation>Plastikstrohhalme brauchen bis zu 200 Jahre, um sich zu zersetzen.</translation>
    </message>
    <message>
        <source>The carbon footprint of plastic is about 6kg CO2 per kg of plastic.</source>
        <translation>Der CO₂-Fußabdruck von Plastik liegt bei etwa 6 kg CO₂ pro kg Plastik.</translation>
    </message>
    <message>
        <source>Carbon Impact</source>
        <translation>CO₂-Bilanz</translation>
    </message>
</context>
<context>
    <name>FactsScreen</name>
    <message>
        <source>GREEN FACTS</source>
        <translation>GRÜNE FAKTEN</translation>
    </message>
    <message>
        <source>Fact copied to clipboard!</source>
        <translation>Fakt in die Zwischenablage kopiert!</translation>
    </message>
    <message>
        <source>Filter by Category</source>
        <translation>Nach Kategorie filtern</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>DID YOU KNOW?</source>
        <translation>WUSSTEST DU SCHON?</translation>
    </message>
    <message>
        <source>Next Fact</source>
        <translation>Nächster Fakt</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Recent Facts</source>
        <translation>Zuletzt gesehen</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The &quot;Next Fact&quot; button&apos;s label in a narrow window.</extracomment>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Sustainability Quiz</source>
        <translation>Nachhaltigkeitsquiz</translation>
    </message>
    <message>
        <source>Test your knowledge about plastic recycling and climate action</source>
        <translation>Teste dein Wissen über Plastik-Recycling und Klimaschutz</translation>
    </message>
    <message>
        <source>Green Facts</source>
        <translation>Grüne Fakten</translation>
    </message>
    <message>
        <source>Discover fascinating facts about environmental conservation</source>
        <translation>Entdecke spannende Fakten zum Umweltschutz</translation>
    </message>
    <message>
        <source>Impact Calculators</source>
        <translation>Umweltrechner</translation>
    </message>
    <message>
        <source>Calculate your environmental impact and carbon footprint</source>
        <translation>Berechne deine Umweltbilanz und deinen CO₂-Fußabdruck</translation>
    </message>
    <message>
        <source>Sustainability Command Center</source>
        <extracomment>A line of the welcome banner&apos;s box: at most 64 characters.</extracomment>
        <translation>Nachhaltigkeits-Kommandozentrale</translation>
    </message>
    <message>
        <source>Powered by Brimel Technologies</source>
        <extracomment>A line of the welcome banner&apos;s box: at most 64 characters.</extracomment>
        <translation>Powered by Brimel Technologies</translation>
    </message>
    <message>
        <source>Founded by Quillemaine</source>
        <extracomment>A line of the welcome banner&apos;s box (also the footer): at most 64 characters.</extracomment>
        <translation>Gegründet von Quillemaine</translation>
    </message>
    <message>
        <source>Welcome to the future of sustainability education!</source>
        <translation>Willkommen in der Zukunft der Nachhaltigkeitsbildung!</translation>
    </message>
    <message>
        <source>System Status: ONLINE</source>
        <translation>Systemstatus: ONLINE</translation>
    </message>
    <message>
        <source>Connection: SECURE</source>
        <translation>Verbindung: SICHER</translation>
    </message>
    <message>
        <source>Ready for sustainability protocols...</source>
        <translation>Bereit für Nachhaltigkeitsprotokolle...</translation>
    </message>
    <message>
        <source>Select your mission:</source>
        <extracomment>After the shell prompt &quot;copper@whistler:~$&quot;, which stays as it is.</extracomment>
        <translation>Wähle deine Mission:</translation>
    </message>
    <message>
        <source>Type &quot;help&quot; for commands or click options above</source>
        <extracomment>&quot;help&quot; is a terminal command: keep it as it is, between straight quotes.</extracomment>
        <translation>Gib "help" für Befehle ein oder klicke oben auf eine Option</translation>
    </message>
    <message>
        <source>Making sustainability education accessible to everyone</source>
        <translation>Nachhaltigkeitsbildung für alle zugänglich machen</translation>
    </message>
</context>
<context>
    <name>QuizData</name>
    <message>
        <source>What percentage of plastic waste is actually recycled globally?</source>
        <translation>Wie viel Prozent des Plastikmülls werden weltweit tatsächlich recycelt?</translation>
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
        <translation>Nur etwa 9 % des jemals erzeugten Plastikmülls wurden recycelt. Der Großteil landet auf Deponien oder in der Umwelt.</translation>
    </message>
    <message>
        <source>Which type of plastic is most commonly recycled?</source>
        <translation>Welche Kunststoffart wird am häufigsten recycelt?</translation>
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
        <translation>Flaschen aus PET (Polyethylenterephthalat) sind weltweit der am häufigsten recycelte Kunststoff.</translation>
    </message>
    <message>
        <source>How long does it take for a plastic bottle to decompose?</source>
        <translation>Wie lange braucht eine Plastikflasche, um sich zu zersetzen?</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10 Jahre</translation>
    </message>
    <message>
        <source>50 years</source>
        <translation>50 Jahre</translation>
    </message>
    <message>
        <source>100 years</source>
        <translation>100 Jahre</translation>
    </message>
    <message>
        <source>450+ years</source>
        <translation>450+ Jahre</translation>
    </message>
    <message>
        <source>Plastic bottles can take 450 years or more to decompose in the environment.</source>
        <translation>Plastikflaschen können 450 Jahre oder länger brauchen, um sich in der Umwelt zu zersetzen.</translation>
    </message>
    <message>
        <source>What is the Great Pacific Garbage Patch?</source>
        <translation>Was ist der Große Pazifische Müllteppich?</translation>
    </message>
    <message>
        <source>A recycling facility</source>
        <translation>Eine Recyclinganlage</translation>
    </message>
    <message>
        <source>A massive collection of marine debris</source>
        <translation>Eine riesige Ansammlung von Meeresabfällen</translation>
    </message>
    <message>
        <source>An island made of plastic</source>
        <translation>Eine Insel aus Plastik</translation>
    </message>
    <message>
        <source>A conservation area</source>
        <translation>Ein Naturschutzgebiet</translation>
    </message>
    <message>
        <source>The Great Pacific Garbage Patch is a massive collection of marine debris in the North Pacific Ocean.</source>
        <translation>Der Große Pazifische Müllteppich ist eine riesige Ansammlung von Meeresabfällen im Nordpazifik.</translation>
    </message>
    <message>
        <source>Which country produces the most plastic waste per capita?</source>
        <translation>Welches Land erzeugt pro Kopf den meisten Plastikmüll?</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Indien</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesien</translation>
    </message>
    <message>
        <source>The United States produces the most plastic waste per capita, despite having advanced recycling infrastructure.</source>
        <translation>Die USA erzeugen pro Kopf den meisten Plastikmüll – trotz fortschrittlicher Recycling-Infrastruktur.</translation>
    </message>
    <message>
        <source>What does the recycling symbol number on plastic indicate?</source>
        <translation>Was gibt die Zahl im Recyclingsymbol auf Plastik an?</translation>
    </message>
    <message>
        <source>Quality rating</source>
        <translation>Qualitätsstufe</translation>
    </message>
    <message>
        <source>Type of plastic resin</source>
        <translation>Art des Kunststoffs</translation>
    </message>
    <message>
        <source>Times it can be recycled</source>
        <translation>Wie oft es recycelbar ist</translation>
    </message>
    <message>
        <source>Manufacturing date</source>
        <translation>Herstellungsdatum</translation>
    </message>
    <message>
        <source>The number indicates the type of plastic resin used, helping recyclers sort materials properly.</source>
        <translation>Die Zahl gibt die Art des verwendeten Kunststoffs an und hilft Recyclingbetrieben, Materialien richtig zu sortieren.</translation>
    </message>
    <message>
        <source>How much plastic enters the ocean every year?</source>
        <translation>Wie viel Plastik gelangt jedes Jahr ins Meer?</translation>
    </message>
    <message>
        <source>1 million tons</source>
        <translation>1 Million Tonnen</translation>
    </message>
    <message>
        <source>8 million tons</source>
        <translation>8 Millionen Tonnen</translation>
    </message>
    <message>
        <source>20 million tons</source>
        <translation>20 Millionen Tonnen</translation>
    </message>
    <message>
        <source>50 million tons</source>
        <translation>50 Millionen Tonnen</translation>
    </message>
    <message>
        <source>Approximately 8 million metric tons of plastic waste enters the ocean annually.</source>
        <translation>Jährlich gelangen etwa 8 Millionen Tonnen Plastikmüll ins Meer.</translation>
    </message>
    <message>
        <source>What is &apos;microplastic&apos;?</source>
        <translation>Was ist „Mikroplastik“?</translation>
    </message>
    <message>
        <source>Recyclable plastic</source>
        <translation>Recycelbares Plastik</translation>
    </message>
    <message>
        <source>Plastic pieces smaller than 5mm</source>
        <translation>Plastikteilchen kleiner als 5 mm</translation>
    </message>
    <message>
        <source>Biodegradable plastic</source>
        <translation>Biologisch abbaubares Plastik</translation>
    </message>
    <message>
        <source>Compressed plastic waste</source>
        <translation>Gepresster Plastikmüll</translation>
    </message>
    <message>
        <source>Microplastics are tiny plastic particles less than 5mm in size that pollute our environment.</source>
        <translation>Mikroplastik besteht aus winzigen Plastikteilchen unter 5 mm Größe, die unsere Umwelt verschmutzen.</translation>
    </message>
    <message>
        <source>Which everyday item releases the most microplastics?</source>
        <translation>Welcher Alltagsgegenstand setzt am meisten Mikroplastik frei?</translation>
    </message>
    <message>
        <source>Plastic bags</source>
        <translation>Plastiktüten</translation>
    </message>
    <message>
        <source>Water bottles</source>
        <translation>Wasserflaschen</translation>
    </message>
    <message>
        <source>Synthetic clothing</source>
        <translation>Synthetische Kleidung</translation>
    </message>
    <message>
        <source>Food packaging</source>
        <translation>Lebensmittelverpackungen</translation>
    </message>
    <message>
        <source>Washing synthetic clothing releases millions of microplastic fibers into water systems.</source>
        <translation>Beim Waschen synthetischer Kleidung gelangen Millionen Mikroplastikfasern in den Wasserkreislauf.</translation>
    </message>
    <message>
        <source>What is the most effective way to reduce plastic pollution?</source>
        <translation>Was ist der wirksamste Weg, Plastikverschmutzung zu verringern?</translation>
    </message>
    <message>
        <source>Recycling more</source>
        <translation>Mehr recyceln</translation>
    </message>
    <message>
        <source>Using biodegradable plastics</source>
        <translation>Biologisch abbaubares Plastik nutzen</translation>
    </message>
    <message>
        <source>Reducing single-use plastics</source>
        <translation>Weniger Einwegplastik nutzen</translation>
    </message>
    <message>
        <source>Ocean cleanup</source>
        <translation>Die Meere säubern</translation>
    </message>
    <message>
        <source>Reducing single-use plastic consumption is the most effective way to combat plastic pollution at its source.</source>
        <translation>Weniger Einwegplastik zu verbrauchen ist der wirksamste Weg, Plastikverschmutzung an der Quelle zu bekämpfen.</translation>
    </message>
</context>
<context>
    <name>QuizOptionTile</name>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source> — your answer, correct</source>
        <translation> — deine Antwort, richtig</translation>
    </message>
    <message>
        <source> — correct answer</source>
        <translation> — richtige Antwort</translation>
    </message>
    <message>
        <source> — your answer, wrong</source>
        <translation> — deine Antwort, falsch</translation>
    </message>
</context>
<context>
    <name>QuizScreen</name>
    <message>
        <source>🌟 Excellent! You&apos;re a sustainability expert!</source>
        <translation>🌟 Ausgezeichnet! Du bist Profi in Sachen Nachhaltigkeit!</translation>
    </message>
    <message>
        <source>💚 Good job! You have solid environmental knowledge.</source>
        <translation>💚 Gut gemacht! Du hast solides Umweltwissen.</translation>
    </message>
    <message>
        <source>🌱 Not bad! Keep learning about sustainability.</source>
        <translation>🌱 Nicht schlecht! Bleib beim Thema Nachhaltigkeit dran.</translation>
    </message>
    <message>
        <source>🌍 Keep exploring! Every bit of knowledge helps our planet.</source>
        <translation>🌍 Forsch weiter! Jedes bisschen Wissen hilft unserem Planeten.</translation>
    </message>
    <message>
        <source>SUSTAINABILITY QUIZ</source>
        <translation>NACHHALTIGKEITSQUIZ</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Nächste Frage</translation>
    </message>
    <message>
        <source>QUIZ COMPLETED!</source>
        <translation>QUIZ BEENDET!</translation>
    </message>
    <message>
        <source>Your Score</source>
        <translation>Dein Ergebnis</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Noch mal</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Frage %1 von %2</translation>
    </message>
    <message>
        <source>View Results</source>
        <translation>Zum Ergebnis</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Pokal</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The final score as a percentage, e.g. &quot;80%&quot;.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Score: %1/%2</source>
        <extracomment>The running score: right answers / questions answered.</extracomment>
        <translation>Punkte: %1/%2</translation>
    </message>
    <message>
        <source>Correct. %1</source>
        <translation>Richtig. %1</translation>
    </message>
    <message>
        <source>Wrong. The right answer is %1: %2. %3</source>
        <translation>Falsch. Die richtige Antwort ist %1: %2. %3</translation>
    </message>
    <message>
        <source>Quiz completed. Score %1 of %2, %3%.</source>
        <translation>Quiz beendet. %1 von %2 Punkten, %3 %.</translation>
    </message>
</context>
<context>
    <name>ui::TabStrip</name>
    <message>
        <source>Tab %1 of %2</source>
        <translation>Tab %1 von %2</translation>
    </message>
</context>
<context>
    <name>ui::TopBar</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
</TS>
