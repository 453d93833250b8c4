// The practice words: for every sibilant and every place it can take in a word, the words a
// four-to-six-year-old knows and can name from one picture.
#include "content/WordTable.h"

namespace {

// A word sits where its sound is heard, not where its letter is written: a final or devoiced
// ż/rz/dź trains the voiceless partner (wąż under SZ, łódź under Ć), with that letter shown red.
// The voiced sounds never end a spoken word, so Z, DZ, Ż, DŻ, Ź and DŹ have no final words.
// Pictures were chosen so that a child is unlikely to name them with a word of a row the game
// contrasts them with (S row against SZ row, Ś row against both).
constexpr WordSource kWords[] = {
    // The original fifteen, in their original order: old statistics and recordings point at them.
    {"samochod", "samochód", POS_NAGLOS | GL_S, "_s,a,m,o,ch,ó,d,", "automobile"},
    {"sanki", "sanki", POS_NAGLOS | GL_S, "_s,a,n,k,i,", "sled"},
    {"sep", "sęp", POS_NAGLOS | GL_S, "_s,ę,p,", "own:vulture"},
    {"siatka", "siatka", POS_NAGLOS | GL_SS, "_si,a,t,k,a,", "net-with-handle"},
    {"siekiera", "siekiera", POS_NAGLOS | GL_SS, "_si,e,k,i,e,r,a,", "axe"},
    {"slon", "słoń", POS_NAGLOS | GL_S, "_s,ł,o,ń,", "elephant"},
    {"sum", "sum", POS_NAGLOS | GL_S, "_s,u,m,", "own:catfish"},
    {"szachy", "szachy", POS_NAGLOS | GL_SZ, "_sz,a,ch,y,", "own:chess"},
    {"szalik", "szalik", POS_NAGLOS | GL_SZ, "_sz,a,l,i,k,", "scarf"},
    {"szampan", "szampan", POS_NAGLOS | GL_SZ, "_sz,a,m,p,a,n,", "bottle-with-popping-cork"},
    {"szelki", "szelki", POS_NAGLOS | GL_SZ, "_sz,e,l,k,i,", "own:braces"},
    {"szuflada", "szuflada", POS_NAGLOS | GL_SZ, "_sz,u,f,l,a,d,a,", "own:m-szuflada"},
    {"slimak", "ślimak", POS_NAGLOS | GL_SS, "_ś,l,i,m,a,k,", "snail"},
    {"sruba", "śruba", POS_NAGLOS | GL_SS, "_ś,r,u,b,a,", "nut-and-bolt"},
    {"swieca", "świeca", POS_NAGLOS | GL_SS, "_ś,w,i,e,c,a,", "candle"},

    // ---- S row ----

    // S initial
    {"salatka", "sałatka", POS_NAGLOS | GL_S, "_s,a,ł,a,t,k,a,", "green-salad"},
    {"samolot", "samolot", POS_NAGLOS | GL_S, "_s,a,m,o,l,o,t,", "airplane"},
    {"ser", "ser", POS_NAGLOS | GL_S, "_s,e,r,", "cheese-wedge"},
    {"skarpetki", "skarpetki", POS_NAGLOS | GL_S, "_s,k,a,r,p,e,t,k,i,", "socks"},
    {"skorpion", "skorpion", POS_NAGLOS | GL_S, "_s,k,o,r,p,i,o,n,", "scorpion"},
    {"sloik", "słoik", POS_NAGLOS | GL_S, "_s,ł,o,i,k,", "jar"},
    {"smok", "smok", POS_NAGLOS | GL_S, "_s,m,o,k,", "dragon"},
    {"sok", "sok", POS_NAGLOS | GL_S, "_s,o,k,", "beverage-box"},
    {"sowa", "sowa", POS_NAGLOS | GL_S, "_s,o,w,a,", "owl"},
    {"spadochron", "spadochron", POS_NAGLOS | GL_S, "_s,p,a,d,o,ch,r,o,n,", "parachute"},
    {"statek", "statek", POS_NAGLOS | GL_S, "_s,t,a,t,e,k,", "ship"},
    {"sukienka", "sukienka", POS_NAGLOS | GL_S, "_s,u,k,i,e,n,k,a,", "dress"},
    {"syrenka", "syrenka", POS_NAGLOS | GL_S, "_s,y,r,e,n,k,a,", "mermaid"},

    // S medial
    {"deskorolka", "deskorolka", POS_SRODGLOS | GL_S, "d,e,_s,k,o,r,o,l,k,a,", "skateboard"},
    {"fasola", "fasola", POS_SRODGLOS | GL_S, "f,a,_s,o,l,a,", "beans"},
    {"kask", "kask", POS_SRODGLOS | GL_S, "k,a,_s,k,", "rescue-workers-helmet"},
    {"kostka", "kostka", POS_SRODGLOS | GL_S, "k,o,_s,t,k,a,", "game-die"},
    {"lustro", "lustro", POS_SRODGLOS | GL_S, "l,u,_s,t,r,o,", "mirror"},
    {"maslo", "masło", POS_SRODGLOS | GL_S, "m,a,_s,ł,o,", "butter"},
    {"mikroskop", "mikroskop", POS_SRODGLOS | GL_S, "m,i,k,r,o,_s,k,o,p,", "microscope"},
    {"miska", "miska", POS_SRODGLOS | GL_S, "m,i,_s,k,a,", "bowl-with-spoon"},
    {"parasol", "parasol", POS_SRODGLOS | GL_S, "p,a,r,a,_s,o,l,", "umbrella"},
    {"pistolet", "pistolet", POS_SRODGLOS | GL_S, "p,i,_s,t,o,l,e,t,", "water-pistol"},
    {"plaster", "plaster", POS_SRODGLOS | GL_S, "p,l,a,_s,t,e,r,", "adhesive-bandage"},
    {"pustynia", "pustynia", POS_SRODGLOS | GL_S, "p,u,_s,t,y,ni,a,", "desert"},
    {"taksowka", "taksówka", POS_SRODGLOS | GL_S, "t,a,k,_s,ó,w,k,a,", "taxi"},
    {"truskawka", "truskawka", POS_SRODGLOS | GL_S, "t,r,u,_s,k,a,w,k,a,", "strawberry"},
    {"usta", "usta", POS_SRODGLOS | GL_S, "u,_s,t,a,", "mouth"},
    {"wyspa", "wyspa", POS_SRODGLOS | GL_S, "w,y,_s,p,a,", "desert-island"},

    // S final
    {"ananas", "ananas", POS_WYGLOS | GL_S, "a,n,a,n,a,_s,", "pineapple"},
    {"arbuz", "arbuz", POS_WYGLOS | GL_S, "a,r,b,u,_z,", "watermelon"},
    {"autobus", "autobus", POS_WYGLOS | GL_S, "a,u,t,o,b,u,_s,", "bus"},
    {"dlugopis", "długopis", POS_WYGLOS | GL_S, "d,ł,u,g,o,p,i,_s,", "pen"},
    {"globus", "globus", POS_WYGLOS | GL_S, "g,l,o,b,u,_s,", "own:s-globus"},
    {"kaktus", "kaktus", POS_WYGLOS | GL_S, "k,a,k,t,u,_s,", "cactus"},
    {"kokos", "kokos", POS_WYGLOS | GL_S, "k,o,k,o,_s,", "coconut"},
    {"kompas", "kompas", POS_WYGLOS | GL_S, "k,o,m,p,a,_s,", "compass"},
    {"lis", "lis", POS_WYGLOS | GL_S, "l,i,_s,", "fox"},
    {"magnes", "magnes", POS_WYGLOS | GL_S, "m,a,g,n,e,_s,", "magnet"},
    {"mors", "mors", POS_WYGLOS | GL_S, "m,o,r,_s,", "own:w3a-mors"},
    {"nos", "nos", POS_WYGLOS | GL_S, "n,o,_s,", "nose"},
    {"pies", "pies", POS_WYGLOS | GL_S, "p,i,e,_s,", "service-dog"},
    {"skunks", "skunks", POS_WYGLOS | GL_S, "_s,k,u,n,k,_s,", "skunk"},
    {"termos", "termos", POS_WYGLOS | GL_S, "t,e,r,m,o,_s,", "own:w3a-termos"},
    {"tygrys", "tygrys", POS_WYGLOS | GL_S, "t,y,g,r,y,_s,", "tiger"},

    // Z initial
    {"zab", "ząb", POS_NAGLOS | GL_Z, "_z,ą,b,", "tooth"},
    {"zabawki", "zabawki", POS_NAGLOS | GL_Z, "_z,a,b,a,w,k,i,", "own:w2a-zabawki"},
    {"zamek", "zamek", POS_NAGLOS | GL_Z, "_z,a,m,e,k,", "castle"},
    {"zapalki", "zapałki", POS_NAGLOS | GL_Z, "_z,a,p,a,ł,k,i,", "own:s-zapalki"},
    {"zdjecie", "zdjęcie", POS_NAGLOS | GL_Z, "_z,d,j,ę,ci,e,", "own:w3a-zdjecie"},
    {"zebra", "zebra", POS_NAGLOS | GL_Z, "_z,e,b,r,a,", "zebra"},
    {"zegar", "zegar", POS_NAGLOS | GL_Z, "_z,e,g,a,r,", "mantelpiece-clock"},
    {"zegarek", "zegarek", POS_NAGLOS | GL_Z, "_z,e,g,a,r,e,k,", "watch"},
    {"zero", "zero", POS_NAGLOS | GL_Z, "_z,e,r,o,", "digit-zero"},
    {"zeszyt", "zeszyt", POS_NAGLOS | GL_Z, "_z,e,sz,y,t,", "notebook"},
    {"zlew", "zlew", POS_NAGLOS | GL_Z, "_z,l,e,w,", "own:w2a-zlew"},
    {"zloto", "złoto", POS_NAGLOS | GL_Z, "_z,ł,o,t,o,", "own:w3a-zloto"},
    {"zmywarka", "zmywarka", POS_NAGLOS | GL_Z, "_z,m,y,w,a,r,k,a,", "own:w3a-zmywarka"},
    {"zupa", "zupa", POS_NAGLOS | GL_Z, "_z,u,p,a,", "own:s-zupa"},

    // Z medial
    {"bluza", "bluza", POS_SRODGLOS | GL_Z, "b,l,u,_z,a,", "own:s-bluza"},
    {"dinozaur", "dinozaur", POS_SRODGLOS | GL_Z, "d,i,n,o,_z,a,u,r,", "sauropod"},
    {"gazeta", "gazeta", POS_SRODGLOS | GL_Z, "g,a,_z,e,t,a,", "newspaper"},
    {"gniazdo", "gniazdo", POS_SRODGLOS | GL_Z, "g,ni,a,_z,d,o,", "nest-with-eggs"},
    {"gwiazda", "gwiazda", POS_SRODGLOS | GL_Z, "g,w,i,a,_z,d,a,", "star"},
    {"gwizdek", "gwizdek", POS_SRODGLOS | GL_Z, "g,w,i,_z,d,e,k,", "own:s-gwizdek"},
    {"kamizelka", "kamizelka", POS_SRODGLOS | GL_Z, "k,a,m,i,_z,e,l,k,a,", "safety-vest"},
    {"koza", "koza", POS_SRODGLOS | GL_Z, "k,o,_z,a,", "goat"},
    {"lizak", "lizak", POS_SRODGLOS | GL_Z, "l,i,_z,a,k,", "lollipop"},
    {"meduza", "meduza", POS_SRODGLOS | GL_Z, "m,e,d,u,_z,a,", "jellyfish"},
    {"prezent", "prezent", POS_SRODGLOS | GL_Z, "p,r,e,_z,e,n,t,", "wrapped-gift"},
    {"rozgwiazda", "rozgwiazda", POS_SRODGLOS | GL_Z, "r,o,_z,g,w,i,a,_z,d,a,", "own:s-rozgwiazda"},
    {"telewizor", "telewizor", POS_SRODGLOS | GL_Z, "t,e,l,e,w,i,_z,o,r,", "television"},
    {"wazon", "wazon", POS_SRODGLOS | GL_Z, "w,a,_z,o,n,", "amphora"},
    {"wozek", "wózek", POS_SRODGLOS | GL_Z, "w,ó,_z,e,k,", "shopping-cart"},

    // C initial
    {"cebula", "cebula", POS_NAGLOS | GL_C, "_c,e,b,u,l,a,", "onion"},
    {"cegla", "cegła", POS_NAGLOS | GL_C, "_c,e,g,ł,a,", "twemoji:brick"},
    {"cukierek", "cukierek", POS_NAGLOS | GL_C, "_c,u,k,i,e,r,e,k,", "candy"},
    {"cymbalki", "cymbałki", POS_NAGLOS | GL_C, "_c,y,m,b,a,ł,k,i,", "own:s-cymbalki"},
    {"cyrk", "cyrk", POS_NAGLOS | GL_C, "_c,y,r,k,", "circus-tent"},
    {"cytryna", "cytryna", POS_NAGLOS | GL_C, "_c,y,t,r,y,n,a,", "lemon"},

    // C medial
    {"baletnica", "baletnica", POS_SRODGLOS | GL_C, "b,a,l,e,t,n,i,_c,a,", "ballet-dancer"},
    {"kierownica", "kierownica", POS_SRODGLOS | GL_C, "k,i,e,r,o,w,n,i,_c,a,", "own:w2a-kierownica"},
    {"kotwica", "kotwica", POS_SRODGLOS | GL_C, "k,o,t,w,i,_c,a,", "anchor"},
    {"lancuch", "łańcuch", POS_SRODGLOS | GL_C, "ł,a,ń,_c,u,ch,", "chains"},
    {"owca", "owca", POS_SRODGLOS | GL_C, "o,w,_c,a,", "ewe"},
    {"owoce", "owoce", POS_SRODGLOS | GL_C, "o,w,o,_c,e,", "own:s-owoce"},
    {"plecak", "plecak", POS_SRODGLOS | GL_C, "p,l,e,_c,a,k,", "backpack"},
    {"policjant", "policjant", POS_SRODGLOS | GL_C, "p,o,l,i,_c,j,a,n,t,", "man-police-officer"},
    {"precel", "precel", POS_SRODGLOS | GL_C, "p,r,e,_c,e,l,", "pretzel"},
    {"rekawica", "rękawica", POS_SRODGLOS | GL_C, "r,ę,k,a,w,i,_c,a,", "boxing-glove"},
    {"serce", "serce", POS_SRODGLOS | GL_C, "s,e,r,_c,e,", "red-heart"},
    {"skrzypce", "skrzypce", POS_SRODGLOS | GL_C, "s,k,rz,y,p,_c,e,", "violin"},
    {"slonce", "słońce", POS_SRODGLOS | GL_C, "s,ł,o,ń,_c,e,", "sun"},
    {"tablica", "tablica", POS_SRODGLOS | GL_C, "t,a,b,l,i,_c,a,", "own:w2a-tablica"},
    {"tancerka", "tancerka", POS_SRODGLOS | GL_C, "t,a,n,_c,e,r,k,a,", "woman-dancing"},

    // C final
    {"chlopiec", "chłopiec", POS_WYGLOS | GL_C, "ch,ł,o,p,i,e,_c,", "boy"},
    {"dmuchawiec", "dmuchawiec", POS_WYGLOS | GL_C, "d,m,u,ch,a,w,i,e,_c,", "own:w2a-dmuchawiec"},
    {"jednorozec", "jednorożec", POS_WYGLOS | GL_C, "j,e,d,n,o,r,o,ż,e,_c,", "unicorn"},
    {"koc", "koc", POS_WYGLOS | GL_C, "k,o,_c,", "own:w2a-koc"},
    {"latawiec", "latawiec", POS_WYGLOS | GL_C, "l,a,t,a,w,i,e,_c,", "kite"},
    {"leniwiec", "leniwiec", POS_WYGLOS | GL_C, "l,e,n,i,w,i,e,_c,", "sloth"},
    {"materac", "materac", POS_WYGLOS | GL_C, "m,a,t,e,r,a,_c,", "own:w4-materac"},
    {"nosorozec", "nosorożec", POS_WYGLOS | GL_C, "n,o,s,o,r,o,ż,e,_c,", "rhinoceros"},
    {"palec", "palec", POS_WYGLOS | GL_C, "p,a,l,e,_c,", "index-pointing-up"},
    {"piecchleb", "piec", POS_WYGLOS | GL_C, "p,i,e,_c,", "own:w3a-piec"},
    {"prysznic", "prysznic", POS_WYGLOS | GL_C, "p,r,y,sz,n,i,_c,", "shower"},
    {"sterowiec", "sterowiec", POS_WYGLOS | GL_C, "s,t,e,r,o,w,i,e,_c,", "own:w3a-sterowiec"},
    {"walec", "walec", POS_WYGLOS | GL_C, "w,a,l,e,_c,", "own:s-walec"},
    {"widelec", "widelec", POS_WYGLOS | GL_C, "w,i,d,e,l,e,_c,", "own:s-widelec"},
    {"zajac", "zając", POS_WYGLOS | GL_C, "z,a,j,ą,_c,", "own:s-zajac"},

    // DZ initial
    {"dzban", "dzban", POS_NAGLOS | GL_DZ, "_dz,b,a,n,", "openmoji:milk-jug"},
    {"dzbanek", "dzbanek", POS_NAGLOS | GL_DZ, "_dz,b,a,n,e,k,", "own:jug"},
    {"dzwon", "dzwon", POS_NAGLOS | GL_DZ, "_dz,w,o,n,", "bell"},
    {"dzwonek", "dzwonek", POS_NAGLOS | GL_DZ, "_dz,w,o,n,e,k,", "bellhop-bell"},
    {"dzwonki", "dzwonki", POS_NAGLOS | GL_DZ, "_dz,w,o,n,k,i,", "own:s-dzwonki"},

    // DZ medial
    {"kukurydza", "kukurydza", POS_SRODGLOS | GL_DZ, "k,u,k,u,r,y,_dz,a,", "ear-of-corn"},
    {"pedzel", "pędzel", POS_SRODGLOS | GL_DZ, "p,ę,_dz,e,l,", "paintbrush"},
    {"pieniadze", "pieniądze", POS_SRODGLOS | GL_DZ, "p,i,e,ni,ą,_dz,e,", "money-bag"},

    // ---- SZ row ----

    // SZ initial
    {"szafa", "szafa", POS_NAGLOS | GL_SZ, "_sz,a,f,a,", "own:sz-szafa"},
    {"szaszlyk", "szaszłyk", POS_NAGLOS | POS_SRODGLOS | GL_SZ, "_sz,a,_sz,ł,y,k,", "own:w2a-szaszlyk"},
    {"szczoteczka", "szczoteczka", POS_NAGLOS | GL_SZ, "_sz,cz,o,t,e,cz,k,a,", "toothbrush"},
    {"szczotka", "szczotka", POS_NAGLOS | GL_SZ, "_sz,cz,o,t,k,a,", "own:w2a-szczotka"},
    {"szklanka", "szklanka", POS_NAGLOS | GL_SZ, "_sz,k,l,a,n,k,a,", "own:m-szklanka"},
    {"szkola", "szkoła", POS_NAGLOS | GL_SZ, "_sz,k,o,ł,a,", "school"},
    {"szminka", "szminka", POS_NAGLOS | GL_SZ, "_sz,m,i,n,k,a,", "lipstick"},
    {"szop", "szop", POS_NAGLOS | GL_SZ, "_sz,o,p,", "raccoon"},
    {"szpital", "szpital", POS_NAGLOS | GL_SZ, "_sz,p,i,t,a,l,", "hospital"},
    {"szyszka", "szyszka", POS_NAGLOS | POS_SRODGLOS | GL_SZ, "_sz,y,_sz,k,a,", "own:sz-szyszka"},

    // SZ medial
    {"groszek", "groszek", POS_SRODGLOS | GL_SZ, "g,r,o,_sz,e,k,", "pea-pod"},
    {"gruszka", "gruszka", POS_SRODGLOS | GL_SZ, "g,r,u,_sz,k,a,", "pear"},
    {"kasztan", "kasztan", POS_SRODGLOS | GL_SZ, "k,a,_sz,t,a,n,", "chestnut"},
    {"koszulka", "koszulka", POS_SRODGLOS | GL_SZ, "k,o,_sz,u,l,k,a,", "t-shirt"},
    {"koszyk", "koszyk", POS_SRODGLOS | GL_SZ, "k,o,_sz,y,k,", "basket"},
    {"lozko", "łóżko", POS_SRODGLOS | GL_SZ, "ł,ó,_ż,k,o,", "bed"},
    {"lyzka", "łyżka", POS_SRODGLOS | GL_SZ, "ł,y,_ż,k,a,", "spoon"},
    {"muszla", "muszla", POS_SRODGLOS | GL_SZ, "m,u,_sz,l,a,", "spiral-shell"},
    {"myszka", "myszka", POS_SRODGLOS | GL_SZ, "m,y,_sz,k,a,", "computer-mouse"},
    {"orzeszek", "orzeszek", POS_SRODGLOS | GL_SZ, "o,rz,e,_sz,e,k,", "peanuts"},
    {"pszczola", "pszczoła", POS_SRODGLOS | GL_SZ, "p,_sz,cz,o,ł,a,", "honeybee"},
    {"puszka", "puszka", POS_SRODGLOS | GL_SZ, "p,u,_sz,k,a,", "canned-food"},
    {"rozdzka", "różdżka", POS_SRODGLOS | GL_SZ, "r,ó,_ż,dż,k,a,", "magic-wand"},
    {"wrozka", "wróżka", POS_SRODGLOS | GL_SZ, "w,r,ó,_ż,k,a,", "woman-fairy"},

    // SZ final
    {"garaz", "garaż", POS_WYGLOS | GL_SZ, "g,a,r,a,_ż,", "own:sz-garaz"},
    {"jez", "jeż", POS_WYGLOS | GL_SZ, "j,e,_ż,", "hedgehog"},
    {"kalendarz", "kalendarz", POS_WYGLOS | GL_SZ, "k,a,l,e,n,d,a,_rz,", "spiral-calendar"},
    {"kalosz", "kalosz", POS_WYGLOS | GL_SZ, "k,a,l,o,_sz,", "own:sz-kalosz"},
    {"kapelusz", "kapelusz", POS_WYGLOS | GL_SZ, "k,a,p,e,l,u,_sz,", "womans-hat"},
    {"kosz", "kosz", POS_WYGLOS | GL_SZ, "k,o,_sz,", "wastebasket"},
    {"kucharz", "kucharz", POS_WYGLOS | GL_SZ, "k,u,ch,a,_rz,", "man-cook"},
    {"lekarz", "lekarz", POS_WYGLOS | GL_SZ, "l,e,k,a,_rz,", "man-health-worker"},
    {"malarz", "malarz", POS_WYGLOS | GL_SZ, "m,a,l,a,_rz,", "man-artist"},
    {"narciarz", "narciarz", POS_WYGLOS | GL_SZ, "n,a,r,ci,a,_rz,", "skier"},
    {"nietoperz", "nietoperz", POS_WYGLOS | GL_SZ, "n,i,e,t,o,p,e,_rz,", "bat"},
    {"noz", "nóż", POS_WYGLOS | GL_SZ, "n,ó,_ż,", "kitchen-knife"},
    {"rycerz", "rycerz", POS_WYGLOS | GL_SZ, "r,y,c,e,_rz,", "own:w3a-rycerz"},
    {"ryz", "ryż", POS_WYGLOS | GL_SZ, "r,y,_ż,", "cooked-rice"},
    {"talerz", "talerz", POS_WYGLOS | GL_SZ, "t,a,l,e,_rz,", "fork-and-knife-with-plate"},
    {"wachlarz", "wachlarz", POS_WYGLOS | GL_SZ, "w,a,ch,l,a,_rz,", "folding-hand-fan"},
    {"waz", "wąż", POS_WYGLOS | GL_SZ, "w,ą,_ż,", "snake"},

    // Ż initial
    {"rzeka", "rzeka", POS_NAGLOS | GL_ZZ, "_rz,e,k,a,", "own:w2a-rzeka"},
    {"rzepa", "rzepa", POS_NAGLOS | GL_ZZ, "_rz,e,p,a,", "own:w3a-rzepa"},
    {"rzezucha", "rzeżucha", POS_NAGLOS | POS_SRODGLOS | GL_ZZ, "_rz,e,_ż,u,ch,a,", "own:w4-rzezucha"},
    {"rzodkiewka", "rzodkiewka", POS_NAGLOS | GL_ZZ, "_rz,o,d,k,i,e,w,k,a,", "own:sz-rzodkiewka"},
    {"zaba", "żaba", POS_NAGLOS | GL_ZZ, "_ż,a,b,a,", "frog"},
    {"zaglowka", "żaglówka", POS_NAGLOS | GL_ZZ, "_ż,a,g,l,ó,w,k,a,", "sailboat"},
    {"zarowka", "żarówka", POS_NAGLOS | GL_ZZ, "_ż,a,r,ó,w,k,a,", "light-bulb"},
    {"zelazko", "żelazko", POS_NAGLOS | GL_ZZ, "_ż,e,l,a,z,k,o,", "own:sz-zelazko"},
    {"zelki", "żelki", POS_NAGLOS | GL_ZZ, "_ż,e,l,k,i,", "own:sz-zelki"},
    {"zoladz", "żołądź", POS_NAGLOS | GL_ZZ, "_ż,o,ł,ą,dź,", "own:sz-zoladz"},
    {"zolnierz", "żołnierz", POS_NAGLOS | GL_ZZ, "_ż,o,ł,ni,e,rz,", "guard"},
    {"zolw", "żółw", POS_NAGLOS | GL_ZZ, "_ż,ó,ł,w,", "turtle"},
    {"zuk", "żuk", POS_NAGLOS | GL_ZZ, "_ż,u,k,", "beetle"},
    {"zyrafa", "żyrafa", POS_NAGLOS | GL_ZZ, "_ż,y,r,a,f,a,", "giraffe"},
    {"zyrandol", "żyrandol", POS_NAGLOS | GL_ZZ, "_ż,y,r,a,n,d,o,l,", "own:w2a-zyrandol"},

    // Ż medial
    {"brzoskwinia", "brzoskwinia", POS_SRODGLOS | GL_ZZ, "b,_rz,o,s,k,w,i,ni,a,", "peach"},
    {"burza", "burza", POS_SRODGLOS | GL_ZZ, "b,u,_rz,a,", "cloud-with-lightning-and-rain"},
    {"grzebien", "grzebień", POS_SRODGLOS | GL_ZZ, "g,_rz,e,b,i,e,ń,", "own:sz-grzebien"},
    {"grzyb", "grzyb", POS_SRODGLOS | GL_ZZ, "g,_rz,y,b,", "brown-mushroom"},
    {"kaluza", "kałuża", POS_SRODGLOS | GL_ZZ, "k,a,ł,u,_ż,a,", "own:w2a-kaluza"},
    {"lezak", "leżak", POS_SRODGLOS | GL_ZZ, "l,e,_ż,a,k,", "own:w2a-lezak"},
    {"lyzwa", "łyżwa", POS_SRODGLOS | GL_ZZ, "ł,y,_ż,w,a,", "ice-skate"},
    {"nozyczki", "nożyczki", POS_SRODGLOS | GL_ZZ, "n,o,_ż,y,cz,k,i,", "scissors"},
    {"orzech", "orzech", POS_SRODGLOS | GL_ZZ, "o,_rz,e,ch,", "own:sz-orzech"},
    {"orzel", "orzeł", POS_SRODGLOS | GL_ZZ, "o,_rz,e,ł,", "eagle"},
    {"pizama", "piżama", POS_SRODGLOS | GL_ZZ, "p,i,_ż,a,m,a,", "own:w2a-pizama"},
    {"plaza", "plaża", POS_SRODGLOS | GL_ZZ, "p,l,a,_ż,a,", "beach-with-umbrella"},
    {"pozar", "pożar", POS_SRODGLOS | GL_ZZ, "p,o,_ż,a,r,", "openmoji:structural-fire"},
    {"roza", "róża", POS_SRODGLOS | GL_ZZ, "r,ó,_ż,a,", "rose"},
    {"strazak", "strażak", POS_SRODGLOS | GL_ZZ, "s,t,r,a,_ż,a,k,", "man-firefighter"},
    {"wieza", "wieża", POS_SRODGLOS | GL_ZZ, "w,i,e,_ż,a,", "tokyo-tower"},

    // CZ initial
    {"czajnik", "czajnik", POS_NAGLOS | GL_CZ, "_cz,a,j,n,i,k,", "teapot"},
    {"czapka", "czapka", POS_NAGLOS | GL_CZ, "_cz,a,p,k,a,", "billed-cap"},
    {"czarodziej", "czarodziej", POS_NAGLOS | GL_CZ, "_cz,a,r,o,dzi,e,j,", "man-mage"},
    {"czarownica", "czarownica", POS_NAGLOS | GL_CZ, "_cz,a,r,o,w,n,i,c,a,", "woman-mage"},
    {"czaszka", "czaszka", POS_NAGLOS | GL_CZ, "_cz,a,_sz,k,a,", "skull"},
    {"czekolada", "czekolada", POS_NAGLOS | GL_CZ, "_cz,e,k,o,l,a,d,a,", "chocolate-bar"},
    {"czolg", "czołg", POS_NAGLOS | GL_CZ, "_cz,o,ł,g,", "own:sz-czolg"},
    {"czosnek", "czosnek", POS_NAGLOS | GL_CZ, "_cz,o,s,n,e,k,", "garlic"},
    {"cztery", "cztery", POS_NAGLOS | GL_CZ, "_cz,t,e,r,y,", "digit-four"},

    // CZ medial
    {"apteczka", "apteczka", POS_SRODGLOS | GL_CZ, "a,p,t,e,_cz,k,a,", "openmoji:first-aid-kit"},
    {"babeczka", "babeczka", POS_SRODGLOS | GL_CZ, "b,a,b,e,_cz,k,a,", "cupcake"},
    {"beczka", "beczka", POS_SRODGLOS | GL_CZ, "b,e,_cz,k,a,", "oil-drum"},
    {"jaszczurka", "jaszczurka", POS_SRODGLOS | GL_CZ, "j,a,sz,_cz,u,r,k,a,", "lizard"},
    {"kaczka", "kaczka", POS_SRODGLOS | GL_CZ, "k,a,_cz,k,a,", "duck"},
    {"koniczyna", "koniczyna", POS_SRODGLOS | GL_CZ, "k,o,n,i,_cz,y,n,a,", "four-leaf-clover"},
    {"kurczak", "kurczak", POS_SRODGLOS | GL_CZ, "k,u,r,_cz,a,k,", "baby-chick"},
    {"liczydlo", "liczydło", POS_SRODGLOS | GL_CZ, "l,i,_cz,y,d,ł,o,", "abacus"},
    {"oczy", "oczy", POS_SRODGLOS | GL_CZ, "o,_cz,y,", "eyes"},
    {"paczek", "pączek", POS_SRODGLOS | GL_CZ, "p,ą,_cz,e,k,", "doughnut"},
    {"paleczki", "pałeczki", POS_SRODGLOS | GL_CZ, "p,a,ł,e,_cz,k,i,", "chopsticks"},
    {"recznik", "ręcznik", POS_SRODGLOS | GL_CZ, "r,ę,_cz,n,i,k,", "own:w3a-recznik"},
    {"rekawiczki", "rękawiczki", POS_SRODGLOS | GL_CZ, "r,ę,k,a,w,i,_cz,k,i,", "gloves"},
    {"smoczek", "smoczek", POS_SRODGLOS | GL_CZ, "s,m,o,_cz,e,k,", "own:w3a-smoczek"},
    {"taczka", "taczka", POS_SRODGLOS | GL_CZ, "t,a,_cz,k,a,", "openmoji:wheelbarrow"},
    {"tecza", "tęcza", POS_SRODGLOS | GL_CZ, "t,ę,_cz,a,", "rainbow"},
    {"teczka", "teczka", POS_SRODGLOS | GL_CZ, "t,e,_cz,k,a,", "briefcase"},

    // CZ final
    {"deszcz", "deszcz", POS_WYGLOS | GL_CZ, "d,e,sz,_cz,", "twemoji:cloud-with-rain"},
    {"klucz", "klucz", POS_WYGLOS | GL_CZ, "k,l,u,_cz,", "key"},
    {"miecz", "miecz", POS_WYGLOS | GL_CZ, "m,i,e,_cz,", "dagger"},
    {"odkurzacz", "odkurzacz", POS_WYGLOS | GL_CZ, "o,d,k,u,rz,a,_cz,", "own:sz-odkurzacz"},
    {"plaszcz", "płaszcz", POS_WYGLOS | GL_CZ, "p,ł,a,sz,_cz,", "coat"},
    {"spinacz", "spinacz", POS_WYGLOS | GL_CZ, "s,p,i,n,a,_cz,", "paperclip"},
    {"warkocz", "warkocz", POS_WYGLOS | GL_CZ, "w,a,r,k,o,_cz,", "own:w2a-warkocz"},
    {"zszywacz", "zszywacz", POS_WYGLOS | GL_CZ, "z,sz,y,w,a,_cz,", "own:w4-zszywacz"},

    // DŻ initial
    {"dzem", "dżem", POS_NAGLOS | GL_DZZ, "_dż,e,m,", "own:sz-dzem"},
    {"dzin", "dżin", POS_NAGLOS | GL_DZZ, "_dż,i,n,", "genie"},
    {"dzungla", "dżungla", POS_NAGLOS | GL_DZZ, "_dż,u,n,g,l,a,", "own:w2a-dzungla"},

    // DŻ medial
    {"zjezdzalnia", "zjeżdżalnia", POS_SRODGLOS | GL_DZZ, "z,j,e,ż,_dż,a,l,ni,a,", "playground-slide"},

    // ---- Ś row ----

    // Ś initial
    {"siano", "siano", POS_NAGLOS | GL_SS, "_si,a,n,o,", "own:w2b-siano"},
    {"siedem", "siedem", POS_NAGLOS | GL_SS, "_si,e,d,e,m,", "digit-seven"},
    {"sitko", "sitko", POS_NAGLOS | GL_SS, "_si,t,k,o,", "own:w2b-sitko"},
    {"sliniak", "śliniak", POS_NAGLOS | GL_SS, "_ś,l,i,ni,a,k,", "own:w3b-sliniak"},
    {"sliwka", "śliwka", POS_NAGLOS | GL_SS, "_ś,l,i,w,k,a,", "own:ss-sliwka"},
    {"smiech", "śmiech", POS_NAGLOS | GL_SS, "_ś,m,i,e,ch,", "grinning-squinting-face"},
    {"smieciarka", "śmieciarka", POS_NAGLOS | GL_SS, "_ś,m,i,e,ci,a,r,k,a,", "own:w2b-smieciarka"},
    {"spiwor", "śpiwór", POS_NAGLOS | GL_SS, "_ś,p,i,w,ó,r,", "own:w3b-spiwor"},
    {"srubokret", "śrubokręt", POS_NAGLOS | GL_SS, "_ś,r,u,b,o,k,r,ę,t,", "screwdriver"},
    {"swiatla", "światła", POS_NAGLOS | GL_SS, "_ś,w,i,a,t,ł,a,", "vertical-traffic-light"},
    {"swinia", "świnia", POS_NAGLOS | GL_SS, "_ś,w,i,ni,a,", "pig"},

    // Ś medial
    {"gasienica", "gąsienica", POS_SRODGLOS | GL_SS, "g,ą,_si,e,n,i,c,a,", "bug"},
    {"gasnica", "gaśnica", POS_SRODGLOS | GL_SS, "g,a,_ś,n,i,c,a,", "fire-extinguisher"},
    {"hustawka", "huśtawka", POS_SRODGLOS | GL_SS, "h,u,_ś,t,a,w,k,a,", "own:ss-hustawka"},
    {"kosiarka", "kosiarka", POS_SRODGLOS | GL_SS, "k,o,_si,a,r,k,a,", "openmoji:lawn-mower"},
    {"ksiazka", "książka", POS_SRODGLOS | GL_SS, "k,_si,ą,ż,k,a,", "books"},
    {"ksiezyc", "księżyc", POS_SRODGLOS | GL_SS, "k,_si,ę,ż,y,c,", "crescent-moon"},
    {"liscie", "liście", POS_SRODGLOS | GL_SS, "l,i,_ś,ci,e,", "leaf-fluttering-in-wind"},
    {"miesien", "mięsień", POS_SRODGLOS | GL_SS, "m,i,ę,_si,e,ń,", "flexed-biceps"},
    {"misie", "misie", POS_SRODGLOS | GL_SS, "m,i,_si,e,", "own:w2b-misie"},
    {"nalesniki", "naleśniki", POS_SRODGLOS | GL_SS, "n,a,l,e,_ś,n,i,k,i,", "pancakes"},
    {"osiem", "osiem", POS_SRODGLOS | GL_SS, "o,_si,e,m,", "digit-eight"},
    {"osiol", "osioł", POS_SRODGLOS | GL_SS, "o,_si,o,ł,", "twemoji:donkey"},
    {"osmiornica", "ośmiornica", POS_SRODGLOS | GL_SS, "o,_ś,m,i,o,r,n,i,c,a,", "octopus"},
    {"pierscionek", "pierścionek", POS_SRODGLOS | GL_SS, "p,i,e,r,_ś,ci,o,n,e,k,", "ring"},
    {"wisnie", "wiśnie", POS_SRODGLOS | GL_SS, "w,i,_ś,ni,e,", "cherries"},

    // Ś final
    {"ges", "gęś", POS_WYGLOS | GL_SS, "g,ę,_ś,", "goose"},
    {"los", "łoś", POS_WYGLOS | GL_SS, "ł,o,_ś,", "moose"},
    {"mis", "miś", POS_WYGLOS | GL_SS, "m,i,_ś,", "teddy-bear"},
    {"strus", "struś", POS_WYGLOS | GL_SS, "s,t,r,u,_ś,", "own:ss-strus"},

    // Ź initial
    {"ziemia", "ziemia", POS_NAGLOS | GL_ZZZ, "_zi,e,m,i,a,", "globe-showing-europe-africa"},
    {"ziemniak", "ziemniak", POS_NAGLOS | GL_ZZZ, "_zi,e,m,ni,a,k,", "potato"},
    {"ziewanie", "ziewanie", POS_NAGLOS | GL_ZZZ, "_zi,e,w,a,ni,e,", "yawning-face"},
    {"zima", "zima", POS_NAGLOS | GL_ZZZ, "_zi,m,a,", "own:w2b-zima"},
    {"zimno", "zimno", POS_NAGLOS | GL_ZZZ, "_zi,m,n,o,", "cold-face"},

    // Ź medial
    {"bazie", "bazie", POS_SRODGLOS | GL_ZZZ, "b,a,_zi,e,", "own:w2b-bazie"},
    {"buzia", "buzia", POS_SRODGLOS | GL_ZZZ, "b,u,_zi,a,", "face-savoring-food"},
    {"buziak", "buziak", POS_SRODGLOS | GL_ZZZ, "b,u,_zi,a,k,", "face-blowing-a-kiss"},
    {"guzik", "guzik", POS_SRODGLOS | GL_ZZZ, "g,u,_zi,k,", "own:button"},
    {"gwozdzie", "gwoździe", POS_SRODGLOS | GL_ZZZ, "g,w,o,_ź,dzi,e,", "own:w2b-gwozdzie"},

    // Ć initial
    {"ciastko", "ciastko", POS_NAGLOS | GL_CC, "_ci,a,s,t,k,o,", "cookie"},
    {"ciasto", "ciasto", POS_NAGLOS | GL_CC, "_ci,a,s,t,o,", "shortcake"},
    {"cicho", "cicho", POS_NAGLOS | GL_CC, "_ci,ch,o,", "shushing-face"},
    {"ciezarki", "ciężarki", POS_NAGLOS | GL_CC, "_ci,ę,ż,a,r,k,i,", "own:w3b-ciezarki"},
    {"ciezarowka", "ciężarówka", POS_NAGLOS | GL_CC, "_ci,ę,ż,a,r,ó,w,k,a,", "delivery-truck"},
    {"ciuchcia", "ciuchcia", POS_NAGLOS | POS_SRODGLOS | GL_CC, "_ci,u,ch,_ci,a,", "own:w2b-ciuchcia"},

    // Ć medial
    {"babcia", "babcia", POS_SRODGLOS | GL_CC, "b,a,b,_ci,a,", "old-woman"},
    {"bocian", "bocian", POS_SRODGLOS | GL_CC, "b,o,_ci,a,n,", "own:ss-bocian"},
    {"bucik", "bucik", POS_SRODGLOS | GL_CC, "b,u,_ci,k,", "own:w2b-bucik"},
    {"kapcie", "kapcie", POS_SRODGLOS | GL_CC, "k,a,p,_ci,e,", "own:ss-kapcie"},
    {"kciuk", "kciuk", POS_SRODGLOS | GL_CC, "k,_ci,u,k,", "thumbs-up"},
    {"kociolek", "kociołek", POS_SRODGLOS | GL_CC, "k,o,_ci,o,ł,e,k,", "own:w3b-kociolek"},
    {"kosciol", "kościół", POS_SRODGLOS | GL_CC, "k,o,ś,_ci,ó,ł,", "church"},
    {"pociag", "pociąg", POS_SRODGLOS | GL_CC, "p,o,_ci,ą,g,", "train"},
    {"smieci", "śmieci", POS_SRODGLOS | GL_CC, "ś,m,i,e,_ci,", "own:w3b-smieci"},
    {"wyscigowka", "wyścigówka", POS_SRODGLOS | GL_CC, "w,y,ś,_ci,g,ó,w,k,a,", "racing-car"},

    // Ć final
    {"gwozdz", "gwóźdź", POS_WYGLOS | GL_CC, "g,w,ó,ź,_dź,", "own:ss-gwozdz"},
    {"kosc", "kość", POS_WYGLOS | GL_CC, "k,o,ś,_ć,", "bone"},
    {"labedz", "łabędź", POS_WYGLOS | GL_CC, "ł,a,b,ę,_dź,", "swan"},
    {"lisc", "liść", POS_WYGLOS | GL_CC, "l,i,ś,_ć,", "maple-leaf"},
    {"osc", "ość", POS_WYGLOS | GL_CC, "o,ś,_ć,", "own:w3b-osc"},
    {"piec", "pięć", POS_WYGLOS | GL_CC, "p,i,ę,_ć,", "digit-five"},
    {"piesc", "pięść", POS_WYGLOS | GL_CC, "p,i,ę,ś,_ć,", "fluent:raised-fist"},
    {"siec", "sieć", POS_WYGLOS | GL_CC, "_si,e,_ć,", "own:w3b-siec"},
    {"szesc", "sześć", POS_WYGLOS | GL_CC, "sz,e,ś,_ć,", "digit-six"},

    // DŹ initial
    {"dziadek", "dziadek", POS_NAGLOS | GL_DZZZ, "_dzi,a,d,e,k,", "old-man"},
    {"dzidzius", "dzidziuś", POS_NAGLOS | POS_SRODGLOS | GL_DZZZ, "_dzi,_dzi,u,ś,", "baby"},
    {"dzieciol", "dzięcioł", POS_NAGLOS | GL_DZZZ, "_dzi,ę,ci,o,ł,", "own:ss-dzieciol"},
    {"dziesiec", "dziesięć", POS_NAGLOS | GL_DZZZ, "_dzi,e,si,ę,ć,", "keycap-10"},
    {"dziewczynka", "dziewczynka", POS_NAGLOS | GL_DZZZ, "_dzi,e,w,cz,y,n,k,a,", "girl"},
    {"dziewiec", "dziewięć", POS_NAGLOS | GL_DZZZ, "_dzi,e,w,i,ę,ć,", "digit-nine"},
    {"dzik", "dzik", POS_NAGLOS | GL_DZZZ, "_dzi,k,", "boar"},
    {"dzwig", "dźwig", POS_NAGLOS | GL_DZZZ, "_dź,w,i,g,", "building-construction"},

    // DŹ medial
    {"budzik", "budzik", POS_SRODGLOS | GL_DZZZ, "b,u,_dzi,k,", "alarm-clock"},
    {"labedzie", "łabędzie", POS_SRODGLOS | GL_DZZZ, "ł,a,b,ę,_dzi,e,", "own:w2b-labedzie"},
    {"rodzina", "rodzina", POS_SRODGLOS | GL_DZZZ, "r,o,_dzi,n,a,", "openmoji:family-man-woman-girl-boy"},
};

}  // namespace

// The span points into static constexpr storage, so it stays valid for the whole run. Its order is
// the catalogue order CSlowa uses by default. Each flags value joins position and phoneme bits, so
// Fits tests an entry with two ANDs; a few words carry two position bits, e.g. "szaszlyk" is
// POS_NAGLOS | POS_SRODGLOS | GL_SZ and fits both the initial and the medial setting. The "_"
// markers in the letters field mark the practised letters, one or more per word.
std::span<const WordSource> WordTable() { return kWords; }
