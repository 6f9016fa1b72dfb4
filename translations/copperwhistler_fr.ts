<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AppRouter</name>
    <message>
        <source>no routes for location: %1</source>
        <extracomment>The not-found screen&apos;s debug line; %1 is the location asked for.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalculatorModel</name>
    <message>
        <source>🔴 High plastic consumption! Consider switching to reusables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🟡 Moderate usage. Room for improvement!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🟢 Great job! Keep reducing plastic use!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🌊 Amazing water conservation!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>💧 Good progress!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>💦 Every drop counts!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalculatorScreen</name>
    <message>
        <source>IMPACT CALCULATORS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plastic Waste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbon Footprint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Savings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly Plastic Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YOUR PLASTIC FOOTPRINT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plastic Bottles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plastic Bags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takeaway Containers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plastic Straws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disposable Cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly Waste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 g per bottle, 5 g per bag, 30 g per container, 0.5 g per straw, 10 g per cup</source>
        <extracomment>Tooltip: what the weekly figure assumes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly Waste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 g per bottle, 5 g per bag, 30 g per container, 0.5 g per straw, 10 g per cup, over 52 weeks</source>
        <extracomment>Tooltip: what the yearly figure assumes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbon Footprint Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO₂ EMISSIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual Plastic Waste (kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recycling Rate (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 kg CO₂ per kg of plastic, less 0.88 kg per kg recycled; 21 kg CO₂ per tree per year</source>
        <extracomment>Tooltip: what the carbon figures assume.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg CO₂ per year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Savings Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANNUAL WATER SAVINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reusable Bottles/Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reusable Bags/Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reusable Containers/Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 litres per reusable bottle and 2 per container each week, 1 litre per reusable bag each month; 65 litres per shower</source>
        <extracomment>Tooltip: what the water figures assume.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>liters saved per year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kg</source>
        <extracomment>A weight in kilograms, e.g. &quot;0.40 kg&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a result row: its label, then its figure.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Equivalent to %n trees needed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>CO₂ emissions: %1 kg CO₂ per year</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Equal to %n showers</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Water saved: %1 liters per year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waste</source>
        <extracomment>The calculator tabs&apos; short labels, in a narrow window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown language &apos;%1&apos; (known: %2)</source>
        <extracomment>%1 is the code asked for, %2 the codes known, e.g. &quot;de, en, es, fr&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: copperwhistler [--lang CODE] [LOCATION]
Learn about plastic pollution and sustainable habits in a retro terminal.

  LOCATION       where to open: /, /quiz, /facts or /calculator (default /)
  --lang CODE    the language: %1 (default: the desktop&apos;s)
  -h, --help     show this help and exit
  -v, --version  show the version and exit
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lang needs a language code (try --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (try --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only one location may be given, not also &apos;%1&apos; (try --help)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorScreen</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error 404</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page not found in the matrix...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug info: %1</source>
        <extracomment>%1 is the router&apos;s own description of the failure.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FactsData</name>
    <message>
        <source>Every minute, one garbage truck worth of plastic is dumped into our oceans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocean Pollution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A single plastic bag takes up to 1,000 years to degrade in a landfill.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decomposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The average person eats 70,000 microplastics each year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Health Impact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recycling one ton of plastic saves 7.4 cubic yards of landfill space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recycling Benefits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By 2050, there could be more plastic than fish in the ocean by weight.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Future Projections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over 1 million marine animals die each year from plastic pollution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wildlife Impact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>91% of plastic waste isn&apos;t recycled globally.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recycling Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plastic production has increased by 200-fold since 1950.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production Growth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A plastic water bottle takes 450 years to decompose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Great Pacific Garbage Patch is 3 times the size of France.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humans have produced 8.3 billion metric tons of plastic since 1950.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>500 billion plastic cups are used globally every year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single-Use Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plastic bottles require up to 700 years to dissolve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>73% of beach litter worldwide is plastic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beach Pollution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 million plastic bottles are bought every minute globally.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microplastics have been found in 83% of tap water samples worldwide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Pollution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only 1 in 5 plastic bottles are recycled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plastic accounts for 10% of all waste we generate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waste Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The energy saved from recycling one plastic bottle can power a 60W bulb for 3 hours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Savings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plastic bags are used for an average of 12 minutes before being thrown away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If current trends continue, by 2050 there will be 12 billion metric tons of plastic in landfills.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recycling plastic saves 88% of the energy required to produce plastic from raw materials.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Americans throw away 35 billion plastic bottles every year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plastic straws take up to 200 years to decompose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The carbon footprint of plastic is about 6kg CO2 per kg of plastic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbon Impact</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FactsScreen</name>
    <message>
        <source>GREEN FACTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fact copied to clipboard!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter by Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DID YOU KNOW?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Fact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Facts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The &quot;Next Fact&quot; button&apos;s label in a narrow window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Sustainability Quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test your knowledge about plastic recycling and climate action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green Facts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discover fascinating facts about environmental conservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impact Calculators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate your environmental impact and carbon footprint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sustainability Command Center</source>
        <extracomment>A line of the welcome banner&apos;s box: at most 64 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powered by Brimel Technologies</source>
        <extracomment>A line of the welcome banner&apos;s box: at most 64 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Founded by Quillemaine</source>
        <extracomment>A line of the welcome banner&apos;s box (also the footer): at most 64 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to the future of sustainability education!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Status: ONLINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection: SECURE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready for sustainability protocols...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select your mission:</source>
        <extracomment>After the shell prompt &quot;copper@whistler:~$&quot;, which stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type &quot;help&quot; for commands or click options above</source>
        <extracomment>&quot;help&quot; is a terminal command: keep it as it is, between straight quotes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making sustainability education accessible to everyone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuizData</name>
    <message>
        <source>What percentage of plastic waste is actually recycled globally?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>75%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only about 9% of plastic waste ever produced has been recycled. Most ends up in landfills or the environment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which type of plastic is most commonly recycled?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PVC (#3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PET (#1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PS (#6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PP (#5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PET (Polyethylene Terephthalate) bottles are the most commonly recycled plastics worldwide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long does it take for a plastic bottle to decompose?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>450+ years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plastic bottles can take 450 years or more to decompose in the environment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the Great Pacific Garbage Patch?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A recycling facility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A massive collection of marine debris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An island made of plastic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A conservation area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Great Pacific Garbage Patch is a massive collection of marine debris in the North Pacific Ocean.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which country produces the most plastic waste per capita?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>China</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>India</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>United States</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The United States produces the most plastic waste per capita, despite having advanced recycling infrastructure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What does the recycling symbol number on plastic indicate?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of plastic resin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times it can be recycled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturing date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number indicates the type of plastic resin used, helping recyclers sort materials properly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much plastic enters the ocean every year?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 million tons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 million tons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 million tons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50 million tons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approximately 8 million metric tons of plastic waste enters the ocean annually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is &apos;microplastic&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recyclable plastic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plastic pieces smaller than 5mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biodegradable plastic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressed plastic waste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microplastics are tiny plastic particles less than 5mm in size that pollute our environment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which everyday item releases the most microplastics?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plastic bags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water bottles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synthetic clothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food packaging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Washing synthetic clothing releases millions of microplastic fibers into water systems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the most effective way to reduce plastic pollution?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recycling more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using biodegradable plastics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reducing single-use plastics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocean cleanup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reducing single-use plastic consumption is the most effective way to combat plastic pollution at its source.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuizOptionTile</name>
    <message>
        <source>Correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — your answer, correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — correct answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — your answer, wrong</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuizScreen</name>
    <message>
        <source>🌟 Excellent! You&apos;re a sustainability expert!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>💚 Good job! You have solid environmental knowledge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🌱 Not bad! Keep learning about sustainability.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🌍 Keep exploring! Every bit of knowledge helps our planet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUSTAINABILITY QUIZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUIZ COMPLETED!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The final score as a percentage, e.g. &quot;80%&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score: %1/%2</source>
        <extracomment>The running score: right answers / questions answered.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong. The right answer is %1: %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiz completed. Score %1 of %2, %3%.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::TabStrip</name>
    <message>
        <source>Tab %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::TopBar</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
