<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AppRouter</name>
    <message>
        <source>no routes for location: %1</source>
        <extracomment>The not-found screen&apos;s debug line; %1 is the location asked for.</extracomment>
        <translation>aucune route pour l’emplacement : %1</translation>
    </message>
</context>
<context>
    <name>CalculatorModel</name>
    <message>
        <source>🔴 High plastic consumption! Consider switching to reusables.</source>
        <translation>🔴 Consommation de plastique élevée ! Pensez aux produits réutilisables.</translation>
    </message>
    <message>
        <source>🟡 Moderate usage. Room for improvement!</source>
        <translation>🟡 Usage modéré. Vous pouvez encore progresser !</translation>
    </message>
    <message>
        <source>🟢 Great job! Keep reducing plastic use!</source>
        <translation>🟢 Bravo ! Continuez à utiliser moins de plastique !</translation>
    </message>
    <message>
        <source>🌊 Amazing water conservation!</source>
        <translation>🌊 Économies d’eau remarquables !</translation>
    </message>
    <message>
        <source>💧 Good progress!</source>
        <translation>💧 Beaux progrès !</translation>
    </message>
    <message>
        <source>💦 Every drop counts!</source>
        <translation>💦 Chaque goutte compte !</translation>
    </message>
</context>
<context>
    <name>CalculatorScreen</name>
    <message>
        <source>IMPACT CALCULATORS</source>
        <translation>CALCULATEURS D’IMPACT</translation>
    </message>
    <message>
        <source>Plastic Waste</source>
        <translation>Déchets plastiques</translation>
    </message>
    <message>
        <source>Carbon Footprint</source>
        <translation>Empreinte carbone</translation>
    </message>
    <message>
        <source>Water Savings</source>
        <translation>Économies d’eau</translation>
    </message>
    <message>
        <source>Weekly Plastic Usage</source>
        <translation>Plastique utilisé par semaine</translation>
    </message>
    <message>
        <source>YOUR PLASTIC FOOTPRINT</source>
        <translation>VOTRE EMPREINTE PLASTIQUE</translation>
    </message>
    <message>
        <source>Plastic Bottles</source>
        <translation>Bouteilles en plastique</translation>
    </message>
    <message>
        <source>Plastic Bags</source>
        <translation>Sacs en plastique</translation>
    </message>
    <message>
        <source>Takeaway Containers</source>
        <translation>Barquettes à emporter</translation>
    </message>
    <message>
        <source>Plastic Straws</source>
        <translation>Pailles en plastique</translation>
    </message>
    <message>
        <source>Disposable Cups</source>
        <translation>Gobelets jetables</translation>
    </message>
    <message>
        <source>Weekly Waste</source>
        <translation>Déchets/semaine</translation>
    </message>
    <message>
        <source>20 g per bottle, 5 g per bag, 30 g per container, 0.5 g per straw, 10 g per cup</source>
        <extracomment>Tooltip: what the weekly figure assumes.</extracomment>
        <translation>20 g par bouteille, 5 g par sac, 30 g par barquette, 0,5 g par paille, 10 g par gobelet</translation>
    </message>
    <message>
        <source>Yearly Waste</source>
        <translation>Déchets/an</translation>
    </message>
    <message>
        <source>20 g per bottle, 5 g per bag, 30 g per container, 0.5 g per straw, 10 g per cup, over 52 weeks</source>
        <extracomment>Tooltip: what the yearly figure assumes.</extracomment>
        <translation>20 g par bouteille, 5 g par sac, 30 g par barquette, 0,5 g par paille, 10 g par gobelet, sur 52 semaines</translation>
    </message>
    <message>
        <source>Carbon Footprint Calculator</source>
        <translation>Calculateur d’empreinte carbone</translation>
    </message>
    <message>
        <source>CO₂ EMISSIONS</source>
        <translation>ÉMISSIONS DE CO₂</translation>
    </message>
    <message>
        <source>Annual Plastic Waste (kg)</source>
        <translation>Déchets plastiques/an (kg)</translation>
    </message>
    <message>
        <source>Recycling Rate (%)</source>
        <translation>Taux de recyclage (%)</translation>
    </message>
    <message>
        <source>6 kg CO₂ per kg of plastic, less 0.88 kg per kg recycled; 21 kg CO₂ per tree per year</source>
        <extracomment>Tooltip: what the carbon figures assume.</extracomment>
        <translation>6 kg de CO₂ par kg de plastique, moins 0,88 kg par kg recyclé ; 21 kg de CO₂ par arbre et par an</translation>
    </message>
    <message>
        <source>kg CO₂ per year</source>
        <translation>kg de CO₂ par an</translation>
    </message>
    <message>
        <source>Water Savings Calculator</source>
        <translation>Calculateur d’économies d’eau</translation>
    </message>
    <message>
        <source>ANNUAL WATER SAVINGS</source>
        <translation>ÉCONOMIES D’EAU ANNUELLES</translation>
    </message>
    <message>
        <source>Reusable Bottles/Week</source>
        <translation>Gourdes/semaine</translation>
    </message>
    <message>
        <source>Reusable Bags/Month</source>
        <translation>Sacs réutilisables/mois</translation>
    </message>
    <message>
        <source>Reusable Containers/Week</source>
        <translation>Boîtes réutilisables/semaine</translation>
    </message>
    <message>
        <source>3 litres per reusable bottle and 2 per container each week, 1 litre per reusable bag each month; 65 litres per shower</source>
        <extracomment>Tooltip: what the water figures assume.</extracomment>
        <translation>3 litres par gourde et 2 par boîte réutilisable chaque semaine, 1 litre par sac réutilisable chaque mois ; 65 litres par douche</translation>
    </message>
    <message>
        <source>liters saved per year</source>
        <translation>litres économisés par an</translation>
    </message>
    <message>
        <source>%1 kg</source>
        <extracomment>A weight in kilograms, e.g. &quot;0.40 kg&quot;.</extracomment>
        <translation>%1 kg</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a result row: its label, then its figure.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>Equivalent to %n trees needed</source>
        <translation>
            <numerusform>Il faudrait %n arbre pour absorber ce CO₂</numerusform>
            <numerusform>Il faudrait %n arbres pour absorber ce CO₂</numerusform>
        </translation>
    </message>
    <message>
        <source>CO₂ emissions: %1 kg CO₂ per year</source>
        <translation>Émissions de CO₂ : %1 kg de CO₂ par an</translation>
    </message>
    <message numerus="yes">
        <source>Equal to %n showers</source>
        <translation>
            <numerusform>Équivaut à %n douche</numerusform>
            <numerusform>Équivaut à %n douches</numerusform>
        </translation>
    </message>
    <message>
        <source>Water saved: %1 liters per year</source>
        <translation>Eau économisée : %1 litres par an</translation>
    </message>
    <message>
        <source>Waste</source>
        <extracomment>The calculator tabs&apos; short labels, in a narrow window.</extracomment>
        <translation>Déchets</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>Carbone</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown language &apos;%1&apos; (known: %2)</source>
        <extracomment>%1 is the code asked for, %2 the codes known, e.g. &quot;de, en, es, fr&quot;.</extracomment>
        <translation>langue inconnue « %1 » (connues : %2)</translation>
    </message>
    <message>
        <source>Usage: copperwhistler [--lang CODE] [LOCATION]
Learn about plastic pollution and sustainable habits in a retro terminal.

  LOCATION       where to open: /, /quiz, /facts or /calculator (default /)
  --lang CODE    the language: %1 (default: the desktop&apos;s)
  -h, --help     show this help and exit
  -v, --version  show the version and exit
</source>
        <translation>Utilisation : copperwhistler [--lang CODE] [LOCATION]
Découvrez la pollution plastique et les gestes durables dans un terminal rétro.

  LOCATION       l’écran à ouvrir : /, /quiz, /facts ou /calculator (défaut : /)
  --lang CODE    la langue : %1 (défaut : celle du bureau)
  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter
</translation>
    </message>
    <message>
        <source>--lang needs a language code (try --help)</source>
        <translation>--lang attend un code de langue (essayez --help)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (try --help)</source>
        <translation>option inconnue « %1 » (essayez --help)</translation>
    </message>
    <message>
        <source>only one location may be given, not also &apos;%1&apos; (try --help)</source>
        <translation>un seul emplacement peut être indiqué, « %1 » est en trop (essayez --help)</translation>
    </message>
</context>
<context>
    <name>ErrorScreen</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error 404</source>
        <translation>Erreur 404</translation>
    </message>
    <message>
        <source>Page not found in the matrix...</source>
        <translation>Page introuvable dans la matrice...</translation>
    </message>
    <message>
        <source>Return to Terminal</source>
        <translation>Retour au terminal</translation>
    </message>
    <message>
        <source>Debug info: %1</source>
        <extracomment>%1 is the router&apos;s own description of the failure.</extracomment>
        <translation>Info de débogage : %1</translation>
    </message>
</context>
<context>
    <name>FactsData</name>
    <message>
        <source>Every minute, one garbage truck worth of plastic is dumped into our oceans.</source>
        <translation>Chaque minute, l’équivalent d’un camion-poubelle de plastique est déversé dans nos océans.</translation>
    </message>
    <message>
        <source>Ocean Pollution</source>
        <translation>Pollution marine</translation>
    </message>
    <message>
        <source>A single plastic bag takes up to 1,000 years to degrade in a landfill.</source>
        <translation>Un seul sac en plastique met jusqu’à 1 000 ans à se dégrader dans une décharge.</translation>
    </message>
    <message>
        <source>Decomposition</source>
        <translation>Décomposition</translation>
    </message>
    <message>
        <source>The average person eats 70,000 microplastics each year.</source>
        <translation>Une personne ingère en moyenne 70 000 microplastiques par an.</translation>
    </message>
    <message>
        <source>Health Impact</source>
        <translation>Impact sur la santé</translation>
    </message>
    <message>
        <source>Recycling one ton of plastic saves 7.4 cubic yards of landfill space.</source>
        <translation>Recycler une tonne de plastique économise 7,4 yards cubes d’espace en décharge.</translation>
    </message>
    <message>
        <source>Recycling Benefits</source>
        <translation>Atouts du recyclage</translation>
    </message>
    <message>
        <source>By 2050, there could be more plastic than fish in the ocean by weight.</source>
        <translation>D’ici 2050, il pourrait y avoir plus de plastique que de poissons dans l’océan, en poids.</translation>
    </message>
    <message>
        <source>Future Projections</source>
        <translation>Prévisions</translation>
    </message>
    <message>
        <source>Over 1 million marine animals die each year from plastic pollution.</source>
        <translation>Plus d’un million d’animaux marins meurent chaque année à cause de la pollution plastique.</translation>
    </message>
    <message>
        <source>Wildlife Impact</source>
        <translation>Impact sur la faune</translation>
    </message>
    <message>
        <source>91% of plastic waste isn&apos;t recycled globally.</source>
        <translation>Dans le monde, 91 % des déchets plastiques ne sont pas recyclés.</translation>
    </message>
    <message>
        <source>Recycling Stats</source>
        <translation>Chiffres du recyclage</translation>
    </message>
    <message>
        <source>Plastic production has increased by 200-fold since 1950.</source>
        <translation>La production de plastique a été multipliée par 200 depuis 1950.</translation>
    </message>
    <message>
        <source>Production Growth</source>
        <translation>Essor de la production</translation>
    </message>
    <message>
        <source>A plastic water bottle takes 450 years to decompose.</source>
        <translation>Une bouteille d’eau en plastique met 450 ans à se décomposer.</translation>
    </message>
    <message>
        <source>The Great Pacific Garbage Patch is 3 times the size of France.</source>
        <translation>Le grand vortex de déchets du Pacifique fait 3 fois la taille de la France.</translation>
    </message>
    <message>
        <source>Humans have produced 8.3 billion metric tons of plastic since 1950.</source>
        <translation>L’humanité a produit 8,3 milliards de tonnes de plastique depuis 1950.</translation>
    </message>
    <message>
        <source>Production Stats</source>
        <translation>Chiffres de production</translation>
    </message>
    <message>
        <source>500 billion plastic cups are used globally every year.</source>
        <translation>Chaque année, 500 milliards de gobelets en plastique sont utilisés dans le monde.</translation>
    </message>
    <message>
        <source>Single-Use Stats</source>
        <translation>Chiffres du jetable</translation>
    </message>
    <message>
        <source>Plastic bottles require up to 700 years to dissolve.</source>
        <translation>Les bouteilles en plastique peuvent mettre jusqu’à 700 ans à se dissoudre.</translation>
    </message>
    <message>
        <source>73% of beach litter worldwide is plastic.</source>
        <translation>Dans le monde, 73 % des déchets sur les plages sont en plastique.</translation>
    </message>
    <message>
        <source>Beach Pollution</source>
        <translation>Pollution des plages</translation>
    </message>
    <message>
        <source>1 million plastic bottles are bought every minute globally.</source>
        <translation>Chaque minute, 1 million de bouteilles en plastique sont achetées dans le monde.</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>Consommation</translation>
    </message>
    <message>
        <source>Microplastics have been found in 83% of tap water samples worldwide.</source>
        <translation>Des microplastiques ont été trouvés dans 83 % des échantillons d’eau du robinet dans le monde.</translation>
    </message>
    <message>
        <source>Water Pollution</source>
        <translation>Pollution de l’eau</translation>
    </message>
    <message>
        <source>Only 1 in 5 plastic bottles are recycled.</source>
        <translation>Seule 1 bouteille en plastique sur 5 est recyclée.</translation>
    </message>
    <message>
        <source>Plastic accounts for 10% of all waste we generate.</source>
        <translation>Le plastique représente 10 % de tous les déchets que nous produisons.</translation>
    </message>
    <message>
        <source>Waste Stats</source>
        <translation>Chiffres des déchets</translation>
    </message>
    <message>
        <source>The energy saved from recycling one plastic bottle can power a 60W bulb for 3 hours.</source>
        <translation>L’énergie économisée en recyclant une bouteille en plastique peut alimenter une ampoule de 60 W pendant 3 heures.</translation>
    </message>
    <message>
        <source>Energy Savings</source>
        <translation>Économies d’énergie</translation>
    </message>
    <message>
        <source>Plastic bags are used for an average of 12 minutes before being thrown away.</source>
        <translation>Les sacs en plastique servent en moyenne 12 minutes avant d’être jetés.</translation>
    </message>
    <message>
        <source>Usage Stats</source>
        <translation>Chiffres d’utilisation</translation>
    </message>
    <message>
        <source>If current trends continue, by 2050 there will be 12 billion metric tons of plastic in landfills.</source>
        <translation>Si les tendances actuelles se poursuivent, il y aura 12 milliards de tonnes de plastique dans les décharges d’ici 2050.</translation>
    </message>
    <message>
        <source>Recycling plastic saves 88% of the energy required to produce plastic from raw materials.</source>
        <translation>Recycler le plastique permet d’économiser 88 % de l’énergie nécessaire pour produire du plastique à partir de matières premières.</translation>
    </message>
    <message>
        <source>Americans throw away 35 billion plastic bottles every year.</source>
        <translation>Les Américains jettent 35 milliards de bouteilles en plastique chaque année.</translation>
    </message>
    <message>
        <source>Plastic straws take up to 200 years to decompose.</source>
        <translation>Les pailles en plastique mettent jusqu’à 200 ans à se décomposer.</translation>
    </message>
    <message>
        <source>The carbon footprint of plastic is about 6kg CO2 per kg of plastic.</source>
        <translation>L’empreinte carbone du plastique est d’environ 6 kg de CO₂ par kg de plastique.</translation>
    </message>
    <message>
        <source>Carbon Impact</source>
        <translation>Impact carbone</translation>
    </message>
</context>
<context>
    <name>FactsScreen</name>
    <message>
        <source>GREEN FACTS</source>
        <translation>INFOS VERTES</translation>
    </message>
    <message>
        <source>Fact copied to clipboard!</source>
        <translation>Info copiée dans le presse-papiers !</translation>
    </message>
    <message>
        <source>Filter by Category</source>
        <translation>Filtrer par catégorie</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>DID YOU KNOW?</source>
        <translation>LE SAVIEZ-VOUS ?</translation>
    </message>
    <message>
        <source>Next Fact</source>
        <translation>Info suivante</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Recent Facts</source>
        <translation>Infos récentes</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The &quot;Next Fact&quot; button&apos;s label in a narrow window.</extracomment>
        <translation>Suiv.</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Sustainability Quiz</source>
        <translation>Quiz durabilité</translation>
    </message>
    <message>
        <source>Test your knowledge about plastic recycling and climate action</source>
        <translation>Testez vos connaissances sur le recyclage du plastique et l’action climatique</translation>
    </message>
    <message>
        <source>Green Facts</source>
        <translation>Infos vertes</translation>
    </message>
    <message>
        <source>Discover fascinating facts about environmental conservation</source>
        <translation>Découvrez des infos fascinantes sur la protection de l’environnement</translation>
    </message>
    <message>
        <source>Impact Calculators</source>
        <translation>Calculateurs d’impact</translation>
    </message>
    <message>
        <source>Calculate your environmental impact and carbon footprint</source>
        <translation>Calculez votre impact environnemental et votre empreinte carbone</translation>
    </message>
    <message>
        <source>Sustainability Command Center</source>
        <extracomment>A line of the welcome banner&apos;s box: at most 64 characters.</extracomment>
        <translation>Centre de commande de la durabilité</translation>
    </message>
    <message>
        <source>Powered by Brimel Technologies</source>
        <extracomment>A line of the welcome banner&apos;s box: at most 64 characters.</extracomment>
        <translation>Propulsé par Brimel Technologies</translation>
    </message>
    <message>
        <source>Founded by Quillemaine</source>
        <extracomment>A line of the welcome banner&apos;s box (also the footer): at most 64 characters.</extracomment>
        <translation>Fondé par Quillemaine</translation>
    </message>
    <message>
        <source>Welcome to the future of sustainability education!</source>
        <translation>Bienvenue dans l’avenir de l’éducation à la durabilité !</translation>
    </message>
    <message>
        <source>System Status: ONLINE</source>
        <translation>État du système : EN LIGNE</translation>
    </message>
    <message>
        <source>Connection: SECURE</source>
        <translation>Connexion : SÉCURISÉE</translation>
    </message>
    <message>
        <source>Ready for sustainability protocols...</source>
        <translation>Prêt pour les protocoles de durabilité...</translation>
    </message>
    <message>
        <source>Select your mission:</source>
        <extracomment>After the shell prompt &quot;copper@whistler:~$&quot;, which stays as it is.</extracomment>
        <translation>Choisissez votre mission :</translation>
    </message>
    <message>
        <source>Type &quot;help&quot; for commands or click options above</source>
        <extracomment>&quot;help&quot; is a terminal command: keep it as it is, between straight quotes.</extracomment>
        <translation>Tapez "help" pour les commandes ou cliquez sur les options ci-dessus</translation>
    </message>
    <message>
        <source>Making sustainability education accessible to everyone</source>
        <translation>L’éducation à la durabilité accessible à tous</translation>
    </message>
</context>
<context>
    <name>QuizData</name>
    <message>
        <source>What percentage of plastic waste is actually recycled globally?</source>
        <translation>Quel pourcentage des déchets plastiques est réellement recyclé dans le monde ?</translation>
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
        <translation>Seuls 9 % environ des déchets plastiques jamais produits ont été recyclés. La plupart finissent en décharge ou dans l’environnement.</translation>
    </message>
    <message>
        <source>Which type of plastic is most commonly recycled?</source>
        <translation>Quel type de plastique est le plus couramment recyclé ?</translation>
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
        <translation>Les bouteilles en PET (polytéréphtalate d’éthylène) sont les plastiques les plus couramment recyclés dans le monde.</translation>
    </message>
    <message>
        <source>How long does it take for a plastic bottle to decompose?</source>
        <translation>Combien de temps faut-il à une bouteille en plastique pour se décomposer ?</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10 ans</translation>
    </message>
    <message>
        <source>50 years</source>
        <translation>50 ans</translation>
    </message>
    <message>
        <source>100 years</source>
        <translation>100 ans</translation>
    </message>
    <message>
        <source>450+ years</source>
        <translation>450 ans et plus</translation>
    </message>
    <message>
        <source>Plastic bottles can take 450 years or more to decompose in the environment.</source>
        <translation>Les bouteilles en plastique peuvent mettre 450 ans ou plus à se décomposer dans l’environnement.</translation>
    </message>
    <message>
        <source>What is the Great Pacific Garbage Patch?</source>
        <translation>Qu’est-ce que le grand vortex de déchets du Pacifique ?</translation>
    </message>
    <message>
        <source>A recycling facility</source>
        <translation>Un centre de recyclage</translation>
    </message>
    <message>
        <source>A massive collection of marine debris</source>
        <translation>Un immense amas de débris marins</translation>
    </message>
    <message>
        <source>An island made of plastic</source>
        <translation>Une île faite de plastique</translation>
    </message>
    <message>
        <source>A conservation area</source>
        <translation>Une zone protégée</translation>
    </message>
    <message>
        <source>The Great Pacific Garbage Patch is a massive collection of marine debris in the North Pacific Ocean.</source>
        <translation>Le grand vortex de déchets du Pacifique est un immense amas de débris marins dans l’océan Pacifique Nord.</translation>
    </message>
    <message>
        <source>Which country produces the most plastic waste per capita?</source>
        <translation>Quel pays produit le plus de déchets plastiques par habitant ?</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chine</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Inde</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonésie</translation>
    </message>
    <message>
        <source>The United States produces the most plastic waste per capita, despite having advanced recycling infrastructure.</source>
        <translation>Les États-Unis produisent le plus de déchets plastiques par habitant, malgré des infrastructures de recyclage avancées.</translation>
    </message>
    <message>
        <source>What does the recycling symbol number on plastic indicate?</source>
        <translation>Qu’indique le numéro du symbole de recyclage sur le plastique ?</translation>
    </message>
    <message>
        <source>Quality rating</source>
        <translation>Indice de qualité</translation>
    </message>
    <message>
        <source>Type of plastic resin</source>
        <translation>Type de résine plastique</translation>
    </message>
    <message>
        <source>Times it can be recycled</source>
        <translation>Nombre de recyclages possibles</translation>
    </message>
    <message>
        <source>Manufacturing date</source>
        <translation>Date de fabrication</translation>
    </message>
    <message>
        <source>The number indicates the type of plastic resin used, helping recyclers sort materials properly.</source>
        <translation>Le numéro indique le type de résine plastique utilisée, ce qui aide les recycleurs à bien trier les matériaux.</translation>
    </message>
    <message>
        <source>How much plastic enters the ocean every year?</source>
        <translation>Quelle quantité de plastique finit dans l’océan chaque année ?</translation>
    </message>
    <message>
        <source>1 million tons</source>
        <translation>1 million de tonnes</translation>
    </message>
    <message>
        <source>8 million tons</source>
        <translation>8 millions de tonnes</translation>
    </message>
    <message>
        <source>20 million tons</source>
        <translation>20 millions de tonnes</translation>
    </message>
    <message>
        <source>50 million tons</source>
        <translation>50 millions de tonnes</translation>
    </message>
    <message>
        <source>Approximately 8 million metric tons of plastic waste enters the ocean annually.</source>
        <translation>Environ 8 millions de tonnes de déchets plastiques finissent dans l’océan chaque année.</translation>
    </message>
    <message>
        <source>What is &apos;microplastic&apos;?</source>
        <translation>Qu’est-ce qu’un « microplastique » ?</translation>
    </message>
    <message>
        <source>Recyclable plastic</source>
        <translation>Plastique recyclable</translation>
    </message>
    <message>
        <source>Plastic pieces smaller than 5mm</source>
        <translation>Morceaux de plastique de moins de 5 mm</translation>
    </message>
    <message>
        <source>Biodegradable plastic</source>
        <translation>Plastique biodégradable</translation>
    </message>
    <message>
        <source>Compressed plastic waste</source>
        <translation>Déchets plastiques compressés</translation>
    </message>
    <message>
        <source>Microplastics are tiny plastic particles less than 5mm in size that pollute our environment.</source>
        <translation>Les microplastiques sont de minuscules particules de plastique de moins de 5 mm qui polluent notre environnement.</translation>
    </message>
    <message>
        <source>Which everyday item releases the most microplastics?</source>
        <translation>Quel objet du quotidien libère le plus de microplastiques ?</translation>
    </message>
    <message>
        <source>Plastic bags</source>
        <translation>Sacs en plastique</translation>
    </message>
    <message>
        <source>Water bottles</source>
        <translation>Bouteilles d’eau</translation>
    </message>
    <message>
        <source>Synthetic clothing</source>
        <translation>Vêtements synthétiques</translation>
    </message>
    <message>
        <source>Food packaging</source>
        <translation>Emballages alimentaires</translation>
    </message>
    <message>
        <source>Washing synthetic clothing releases millions of microplastic fibers into water systems.</source>
        <translation>Laver des vêtements synthétiques libère des millions de fibres microplastiques dans les eaux.</translation>
    </message>
    <message>
        <source>What is the most effective way to reduce plastic pollution?</source>
        <translation>Quel est le moyen le plus efficace de réduire la pollution plastique ?</translation>
    </message>
    <message>
        <source>Recycling more</source>
        <translation>Recycler davantage</translation>
    </message>
    <message>
        <source>Using biodegradable plastics</source>
        <translation>Utiliser des plastiques biodégradables</translation>
    </message>
    <message>
        <source>Reducing single-use plastics</source>
        <translation>Réduire les plastiques à usage unique</translation>
    </message>
    <message>
        <source>Ocean cleanup</source>
        <translation>Nettoyer les océans</translation>
    </message>
    <message>
        <source>Reducing single-use plastic consumption is the most effective way to combat plastic pollution at its source.</source>
        <translation>Réduire la consommation de plastiques à usage unique est le moyen le plus efficace de combattre la pollution plastique à la source.</translation>
    </message>
</context>
<context>
    <name>QuizOptionTile</name>
    <message>
        <source>Correct</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrect</translation>
    </message>
    <message>
        <source> — your answer, correct</source>
        <translation> — votre réponse, correcte</translation>
    </message>
    <message>
        <source> — correct answer</source>
        <translation> — bonne réponse</translation>
    </message>
    <message>
        <source> — your answer, wrong</source>
        <translation> — votre réponse, incorrecte</translation>
    </message>
</context>
<context>
    <name>QuizScreen</name>
    <message>
        <source>🌟 Excellent! You&apos;re a sustainability expert!</source>
        <translation>🌟 Excellent ! Vous êtes expert en durabilité !</translation>
    </message>
    <message>
        <source>💚 Good job! You have solid environmental knowledge.</source>
        <translation>💚 Bien joué ! Vous avez de solides connaissances en environnement.</translation>
    </message>
    <message>
        <source>🌱 Not bad! Keep learning about sustainability.</source>
        <translation>🌱 Pas mal ! Continuez à vous informer sur la durabilité.</translation>
    </message>
    <message>
        <source>🌍 Keep exploring! Every bit of knowledge helps our planet.</source>
        <translation>🌍 Continuez d’explorer ! Tout ce que vous apprenez aide notre planète.</translation>
    </message>
    <message>
        <source>SUSTAINABILITY QUIZ</source>
        <translation>QUIZ DURABILITÉ</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explication</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Question suivante</translation>
    </message>
    <message>
        <source>QUIZ COMPLETED!</source>
        <translation>QUIZ TERMINÉ !</translation>
    </message>
    <message>
        <source>Your Score</source>
        <translation>Votre score</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Question %1 sur %2</translation>
    </message>
    <message>
        <source>View Results</source>
        <translation>Voir les résultats</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Trophée</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Feuille</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The final score as a percentage, e.g. &quot;80%&quot;.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Score: %1/%2</source>
        <extracomment>The running score: right answers / questions answered.</extracomment>
        <translation>Score : %1/%2</translation>
    </message>
    <message>
        <source>Correct. %1</source>
        <translation>Bonne réponse. %1</translation>
    </message>
    <message>
        <source>Wrong. The right answer is %1: %2. %3</source>
        <translation>Mauvaise réponse. La bonne réponse est %1 : %2. %3</translation>
    </message>
    <message>
        <source>Quiz completed. Score %1 of %2, %3%.</source>
        <translation>Quiz terminé. Score : %1 sur %2, %3 %.</translation>
    </message>
</context>
<context>
    <name>ui::TabStrip</name>
    <message>
        <source>Tab %1 of %2</source>
        <translation>Onglet %1 sur %2</translation>
    </message>
</context>
<context>
    <name>ui::TopBar</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
</TS>
