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
    {"szuflada", "szuflada", POS_NAGLOS | GL_SZ, "_sz,u,f,l,a,d,a,", "own:drawers"},
    {"slimak", "ślimak", POS_NAGLOS | GL_SS, "_ś,l,i,m,a,k,", "snail"},
    {"sruba", "śruba", POS_NAGLOS | GL_SS, "_ś,r,u,b,a,", "nut-and-bolt"},
    {"swieca", "świeca", POS_NAGLOS | GL_SS, "_ś,w,i,e,c,a,", "candle"},

    // ---- S row ----

    // S initial (with samochód, sanki, sęp, słoń, sum above)
    {"sowa", "sowa", POS_NAGLOS | GL_S, "_s,o,w,a,", "owl"},
    {"ser", "ser", POS_NAGLOS | GL_S, "_s,e,r,", "cheese-wedge"},
    {"samolot", "samolot", POS_NAGLOS | GL_S, "_s,a,m,o,l,o,t,", "airplane"},
    {"sukienka", "sukienka", POS_NAGLOS | GL_S, "_s,u,k,i,e,n,k,a,", "dress"},
    {"sloik", "słoik", POS_NAGLOS | GL_S, "_s,ł,o,i,k,", "jar"},
    {"smok", "smok", POS_NAGLOS | GL_S, "_s,m,o,k,", "dragon"},
    {"sok", "sok", POS_NAGLOS | GL_S, "_s,o,k,", "beverage-box"},
    // S medial
    {"maslo", "masło", POS_SRODGLOS | GL_S, "m,a,_s,ł,o,", "butter"},
    {"miska", "miska", POS_SRODGLOS | GL_S, "m,i,_s,k,a,", "bowl-with-spoon"},
    {"parasol", "parasol", POS_SRODGLOS | GL_S, "p,a,r,a,_s,o,l,", "umbrella"},
    {"lustro", "lustro", POS_SRODGLOS | GL_S, "l,u,_s,t,r,o,", "mirror"},
    {"kostka", "kostka", POS_SRODGLOS | GL_S, "k,o,_s,t,k,a,", "game-die"},
    {"kosmonauta", "kosmonauta", POS_SRODGLOS | GL_S, "k,o,_s,m,o,n,a,u,t,a,", "astronaut"},
    {"kosmita", "kosmita", POS_SRODGLOS | GL_S, "k,o,_s,m,i,t,a,", "alien"},
    {"fasola", "fasola", POS_SRODGLOS | GL_S, "f,a,_s,o,l,a,", "beans"},
    {"kask", "kask", POS_SRODGLOS | GL_S, "k,a,_s,k,", "rescue-workers-helmet"},
    // S final
    {"nos", "nos", POS_WYGLOS | GL_S, "n,o,_s,", "nose"},
    {"pies", "pies", POS_WYGLOS | GL_S, "p,i,e,_s,", "dog"},
    {"lis", "lis", POS_WYGLOS | GL_S, "l,i,_s,", "fox"},
    {"ananas", "ananas", POS_WYGLOS | GL_S, "a,n,a,n,a,_s,", "pineapple"},
    {"kaktus", "kaktus", POS_WYGLOS | GL_S, "k,a,k,t,u,_s,", "cactus"},
    {"autobus", "autobus", POS_WYGLOS | GL_S, "a,u,t,o,b,u,_s,", "bus"},
    {"kokos", "kokos", POS_WYGLOS | GL_S, "k,o,k,o,_s,", "coconut"},
    {"kompas", "kompas", POS_WYGLOS | GL_S, "k,o,m,p,a,_s,", "compass"},

    // Z initial
    {"zebra", "zebra", POS_NAGLOS | GL_Z, "_z,e,b,r,a,", "zebra"},
    {"zamek", "zamek", POS_NAGLOS | GL_Z, "_z,a,m,e,k,", "castle"},
    {"zab", "ząb", POS_NAGLOS | GL_Z, "_z,ą,b,", "tooth"},
    {"zegar", "zegar", POS_NAGLOS | GL_Z, "_z,e,g,a,r,", "mantelpiece-clock"},
    {"zegarek", "zegarek", POS_NAGLOS | GL_Z, "_z,e,g,a,r,e,k,", "watch"},
    {"zupa", "zupa", POS_NAGLOS | GL_Z, "_z,u,p,a,", "pot-of-food"},
    {"zero", "zero", POS_NAGLOS | GL_Z, "_z,e,r,o,", "digit-zero"},
    {"znak", "znak", POS_NAGLOS | GL_Z, "_z,n,a,k,", "no-entry"},
    // Z medial; z before d stays voiced (gwiazda)
    {"koza", "koza", POS_SRODGLOS | GL_Z, "k,o,_z,a,", "goat"},
    {"gazeta", "gazeta", POS_SRODGLOS | GL_Z, "g,a,_z,e,t,a,", "newspaper"},
    {"lizak", "lizak", POS_SRODGLOS | GL_Z, "l,i,_z,a,k,", "lollipop"},
    {"wozek", "wózek", POS_SRODGLOS | GL_Z, "w,ó,_z,e,k,", "shopping-cart"},
    {"muzyka", "muzyka", POS_SRODGLOS | GL_Z, "m,u,_z,y,k,a,", "musical-notes"},
    {"dinozaur", "dinozaur", POS_SRODGLOS | GL_Z, "d,i,n,o,_z,a,u,r,", "sauropod"},
    {"gwiazda", "gwiazda", POS_SRODGLOS | GL_Z, "g,w,i,a,_z,d,a,", "star"},
    {"obrazek", "obrazek", POS_SRODGLOS | GL_Z, "o,b,r,a,_z,e,k,", "framed-picture"},
    {"telewizor", "telewizor", POS_SRODGLOS | GL_Z, "t,e,l,e,w,i,_z,o,r,", "television"},

    // C initial
    {"cytryna", "cytryna", POS_NAGLOS | GL_C, "_c,y,t,r,y,n,a,", "lemon"},
    {"cebula", "cebula", POS_NAGLOS | GL_C, "_c,e,b,u,l,a,", "onion"},
    {"cukierek", "cukierek", POS_NAGLOS | GL_C, "_c,u,k,i,e,r,e,k,", "candy"},
    {"cyrk", "cyrk", POS_NAGLOS | GL_C, "_c,y,r,k,", "circus-tent"},
    {"cegla", "cegła", POS_NAGLOS | GL_C, "_c,e,g,ł,a,", "brick"},
    {"cel", "cel", POS_NAGLOS | GL_C, "_c,e,l,", "bullseye"},
    {"cyfry", "cyfry", POS_NAGLOS | GL_C, "_c,y,f,r,y,", "input-numbers"},
    // C medial
    {"owca", "owca", POS_SRODGLOS | GL_C, "o,w,_c,a,", "ewe"},
    {"plecak", "plecak", POS_SRODGLOS | GL_C, "p,l,e,_c,a,k,", "backpack"},
    {"kotwica", "kotwica", POS_SRODGLOS | GL_C, "k,o,t,w,i,_c,a,", "anchor"},
    {"lancuch", "łańcuch", POS_SRODGLOS | GL_C, "ł,a,ń,_c,u,ch,", "chains"},
    {"policjant", "policjant", POS_SRODGLOS | GL_C, "p,o,l,i,_c,j,a,n,t,", "police-officer"},
    {"baletnica", "baletnica", POS_SRODGLOS | GL_C, "b,a,l,e,t,n,i,_c,a,", "ballet-dancer"},
    {"rekawica", "rękawica", POS_SRODGLOS | GL_C, "r,ę,k,a,w,i,_c,a,", "boxing-glove"},
    {"motocykl", "motocykl", POS_SRODGLOS | GL_C, "m,o,t,o,_c,y,k,l,", "motorcycle"},
    {"tancerka", "tancerka", POS_SRODGLOS | GL_C, "t,a,n,_c,e,r,k,a,", "woman-dancing"},
    // C final
    {"chlopiec", "chłopiec", POS_WYGLOS | GL_C, "ch,ł,o,p,i,e,_c,", "boy"},
    {"latawiec", "latawiec", POS_WYGLOS | GL_C, "l,a,t,a,w,i,e,_c,", "kite"},
    {"palec", "palec", POS_WYGLOS | GL_C, "p,a,l,e,_c,", "index-pointing-up"},
    {"noc", "noc", POS_WYGLOS | GL_C, "n,o,_c,", "night-with-stars"},
    {"pajac", "pajac", POS_WYGLOS | GL_C, "p,a,j,a,_c,", "clown-face"},
    {"owoc", "owoc", POS_WYGLOS | GL_C, "o,w,o,_c,", "red-apple"},
    {"zajac", "zając", POS_WYGLOS | GL_C, "z,a,j,ą,_c,", "rabbit"},

    // DZ initial: the language has little more than the dzwon and dzban families
    {"dzwon", "dzwon", POS_NAGLOS | GL_DZ, "_dz,w,o,n,", "bell"},
    {"dzwonek", "dzwonek", POS_NAGLOS | GL_DZ, "_dz,w,o,n,e,k,", "bellhop-bell"},
    {"dzwonki", "dzwonki", POS_NAGLOS | GL_DZ, "_dz,w,o,n,k,i,", "wind-chime"},
    {"dzban", "dzban", POS_NAGLOS | GL_DZ, "_dz,b,a,n,", "amphora"},
    // A jug for the table, unlike the amphora: the icon set has none, so our own drawing.
    {"dzbanek", "dzbanek", POS_NAGLOS | GL_DZ, "_dz,b,a,n,e,k,", "own:jug"},
    // DZ medial: few picturable words
    {"kukurydza", "kukurydza", POS_SRODGLOS | GL_DZ, "k,u,k,u,r,y,_dz,a,", "ear-of-corn"},
    {"pieniadze", "pieniądze", POS_SRODGLOS | GL_DZ, "p,i,e,ni,ą,_dz,e,", "money-bag"},
    {"pedzel", "pędzel", POS_SRODGLOS | GL_DZ, "p,ę,_dz,e,l,", "paintbrush"},
    {"koledzy", "koledzy", POS_SRODGLOS | GL_DZ, "k,o,l,e,_dz,y,", "people-holding-hands"},

    // ---- SZ row ----

    // SZ initial (with szachy, szalik, szampan, szelki, szuflada above)
    {"szkola", "szkoła", POS_NAGLOS | GL_SZ, "_sz,k,o,ł,a,", "school"},
    {"szklanka", "szklanka", POS_NAGLOS | GL_SZ, "_sz,k,l,a,n,k,a,", "glass-of-milk"},
    {"szminka", "szminka", POS_NAGLOS | GL_SZ, "_sz,m,i,n,k,a,", "lipstick"},
    {"szop", "szop", POS_NAGLOS | GL_SZ, "_sz,o,p,", "raccoon"},
    {"szpital", "szpital", POS_NAGLOS | GL_SZ, "_sz,p,i,t,a,l,", "hospital"},
    {"szpilki", "szpilki", POS_NAGLOS | GL_SZ, "_sz,p,i,l,k,i,", "high-heeled-shoe"},
    // SZ medial; ż before k is said sz
    {"koszyk", "koszyk", POS_SRODGLOS | GL_SZ, "k,o,_sz,y,k,", "basket"},
    {"gruszka", "gruszka", POS_SRODGLOS | GL_SZ, "g,r,u,_sz,k,a,", "pear"},
    {"puszka", "puszka", POS_SRODGLOS | GL_SZ, "p,u,_sz,k,a,", "canned-food"},
    {"koszulka", "koszulka", POS_SRODGLOS | GL_SZ, "k,o,_sz,u,l,k,a,", "t-shirt"},
    {"muszla", "muszla", POS_SRODGLOS | GL_SZ, "m,u,_sz,l,a,", "spiral-shell"},
    {"kasztan", "kasztan", POS_SRODGLOS | GL_SZ, "k,a,_sz,t,a,n,", "chestnut"},
    {"ptaszek", "ptaszek", POS_SRODGLOS | GL_SZ, "p,t,a,_sz,e,k,", "bird"},
    {"myszka", "myszka", POS_SRODGLOS | GL_SZ, "m,y,_sz,k,a,", "computer-mouse"},
    {"lyzka", "łyżka", POS_SRODGLOS | GL_SZ, "ł,y,_ż,k,a,", "spoon"},
    {"lozko", "łóżko", POS_SRODGLOS | GL_SZ, "ł,ó,_ż,k,o,", "bed"},
    // SZ final; a final ż or rz is said sz
    {"mysz", "mysz", POS_WYGLOS | GL_SZ, "m,y,_sz,", "mouse"},
    {"kosz", "kosz", POS_WYGLOS | GL_SZ, "k,o,_sz,", "wastebasket"},
    {"kapelusz", "kapelusz", POS_WYGLOS | GL_SZ, "k,a,p,e,l,u,_sz,", "womans-hat"},
    {"waz", "wąż", POS_WYGLOS | GL_SZ, "w,ą,_ż,", "snake"},
    {"noz", "nóż", POS_WYGLOS | GL_SZ, "n,ó,_ż,", "kitchen-knife"},
    {"jez", "jeż", POS_WYGLOS | GL_SZ, "j,e,_ż,", "hedgehog"},
    {"kucharz", "kucharz", POS_WYGLOS | GL_SZ, "k,u,ch,a,_rz,", "cook"},
    {"malarz", "malarz", POS_WYGLOS | GL_SZ, "m,a,l,a,_rz,", "artist"},
    {"lekarz", "lekarz", POS_WYGLOS | GL_SZ, "l,e,k,a,_rz,", "health-worker"},

    // Ż initial
    {"zaba", "żaba", POS_NAGLOS | GL_ZZ, "_ż,a,b,a,", "frog"},
    {"zolw", "żółw", POS_NAGLOS | GL_ZZ, "_ż,ó,ł,w,", "turtle"},
    {"zyrafa", "żyrafa", POS_NAGLOS | GL_ZZ, "_ż,y,r,a,f,a,", "giraffe"},
    {"zuk", "żuk", POS_NAGLOS | GL_ZZ, "_ż,u,k,", "beetle"},
    {"zubr", "żubr", POS_NAGLOS | GL_ZZ, "_ż,u,b,r,", "bison"},
    {"zaglowka", "żaglówka", POS_NAGLOS | GL_ZZ, "_ż,a,g,l,ó,w,k,a,", "sailboat"},
    {"zarowka", "żarówka", POS_NAGLOS | GL_ZZ, "_ż,a,r,ó,w,k,a,", "light-bulb"},
    {"zolnierz", "żołnierz", POS_NAGLOS | GL_ZZ, "_ż,o,ł,ni,e,rz,", "guard"},
    // Ż medial; ż stays voiced before w and rz after g (łyżwa, grzyb). drzewo and drzwi are left
    // out: the speech synthesiser merges their d and rz into dż.
    {"roza", "róża", POS_SRODGLOS | GL_ZZ, "r,ó,_ż,a,", "rose"},
    {"lyzwa", "łyżwa", POS_SRODGLOS | GL_ZZ, "ł,y,_ż,w,a,", "ice-skate"},
    {"burza", "burza", POS_SRODGLOS | GL_ZZ, "b,u,_rz,a,", "cloud-with-lightning-and-rain"},
    {"grzyb", "grzyb", POS_SRODGLOS | GL_ZZ, "g,_rz,y,b,", "mushroom"},
    {"orzel", "orzeł", POS_SRODGLOS | GL_ZZ, "o,_rz,e,ł,", "eagle"},
    {"pozar", "pożar", POS_SRODGLOS | GL_ZZ, "p,o,_ż,a,r,", "fire"},
    {"morze", "morze", POS_SRODGLOS | GL_ZZ, "m,o,_rz,e,", "water-wave"},
    {"wieza", "wieża", POS_SRODGLOS | GL_ZZ, "w,i,e,_ż,a,", "tokyo-tower"},
    {"nozyczki", "nożyczki", POS_SRODGLOS | GL_ZZ, "n,o,_ż,y,cz,k,i,", "scissors"},

    // CZ initial
    {"czapka", "czapka", POS_NAGLOS | GL_CZ, "_cz,a,p,k,a,", "billed-cap"},
    {"czajnik", "czajnik", POS_NAGLOS | GL_CZ, "_cz,a,j,n,i,k,", "teapot"},
    {"czekolada", "czekolada", POS_NAGLOS | GL_CZ, "_cz,e,k,o,l,a,d,a,", "chocolate-bar"},
    {"czlowiek", "człowiek", POS_NAGLOS | GL_CZ, "_cz,ł,o,w,i,e,k,", "person-standing"},
    {"czworka", "czwórka", POS_NAGLOS | GL_CZ, "_cz,w,ó,r,k,a,", "digit-four"},
    {"czaszka", "czaszka", POS_NAGLOS | GL_CZ, "_cz,a,sz,k,a,", "skull"},
    {"czosnek", "czosnek", POS_NAGLOS | GL_CZ, "_cz,o,s,n,e,k,", "garlic"},
    // CZ medial
    {"kaczka", "kaczka", POS_SRODGLOS | GL_CZ, "k,a,_cz,k,a,", "duck"},
    {"beczka", "beczka", POS_SRODGLOS | GL_CZ, "b,e,_cz,k,a,", "oil-drum"},
    {"teczka", "teczka", POS_SRODGLOS | GL_CZ, "t,e,_cz,k,a,", "briefcase"},
    {"tecza", "tęcza", POS_SRODGLOS | GL_CZ, "t,ę,_cz,a,", "rainbow"},
    {"oczy", "oczy", POS_SRODGLOS | GL_CZ, "o,_cz,y,", "eyes"},
    {"paczek", "pączek", POS_SRODGLOS | GL_CZ, "p,ą,_cz,e,k,", "doughnut"},
    {"kurczak", "kurczak", POS_SRODGLOS | GL_CZ, "k,u,r,_cz,a,k,", "baby-chick"},
    {"paczka", "paczka", POS_SRODGLOS | GL_CZ, "p,a,_cz,k,a,", "package"},
    {"rekawiczki", "rękawiczki", POS_SRODGLOS | GL_CZ, "r,ę,k,a,w,i,_cz,k,i,", "gloves"},
    {"koniczyna", "koniczyna", POS_SRODGLOS | GL_CZ, "k,o,n,i,_cz,y,n,a,", "four-leaf-clover"},
    // CZ final
    {"klucz", "klucz", POS_WYGLOS | GL_CZ, "k,l,u,_cz,", "key"},
    {"miecz", "miecz", POS_WYGLOS | GL_CZ, "m,i,e,_cz,", "crossed-swords"},
    {"placz", "płacz", POS_WYGLOS | GL_CZ, "p,ł,a,_cz,", "loudly-crying-face"},
    {"biegacz", "biegacz", POS_WYGLOS | GL_CZ, "b,i,e,g,a,_cz,", "person-running"},
    {"rogacz", "rogacz", POS_WYGLOS | GL_CZ, "r,o,g,a,_cz,", "deer"},
    {"plaszcz", "płaszcz", POS_WYGLOS | GL_CZ, "p,ł,a,sz,_cz,", "coat"},

    // DŻ initial (and dżdżownica below)
    {"dzin", "dżin", POS_NAGLOS | GL_DZZ, "_dż,i,n,", "genie"},
    {"dzudo", "dżudo", POS_NAGLOS | GL_DZZ, "_dż,u,d,o,", "martial-arts-uniform"},
    {"dzokej", "dżokej", POS_NAGLOS | GL_DZZ, "_dż,o,k,e,j,", "horse-racing"},
    {"dzinsy", "dżinsy", POS_NAGLOS | GL_DZZ, "_dż,i,n,s,y,", "jeans"},
    {"dzojstik", "dżojstik", POS_NAGLOS | GL_DZZ, "_dż,o,j,s,t,i,k,", "joystick"},
    // DŻ medial: the language has hardly any
    {"dzdzownica", "dżdżownica", POS_NAGLOS | POS_SRODGLOS | GL_DZZ, "_dż,_dż,o,w,n,i,c,a,", "worm"},
    {"zjezdzalnia", "zjeżdżalnia", POS_SRODGLOS | GL_DZZ, "z,j,e,ż,_dż,a,l,ni,a,", "playground-slide"},
    {"hidzab", "hidżab", POS_SRODGLOS | GL_DZZ, "h,i,_dż,a,b,", "woman-with-headscarf"},

    // ---- Ś row ----

    // Ś initial (with siatka, siekiera, ślimak, śruba, świeca above)
    {"swinia", "świnia", POS_NAGLOS | GL_SS, "_ś,w,i,ni,a,", "pig"},
    {"snieg", "śnieg", POS_NAGLOS | GL_SS, "_ś,ni,e,g,", "cloud-with-snow"},
    {"slady", "ślady", POS_NAGLOS | GL_SS, "_ś,l,a,d,y,", "paw-prints"},
    {"siedem", "siedem", POS_NAGLOS | GL_SS, "_si,e,d,e,m,", "digit-seven"},
    {"srubokret", "śrubokręt", POS_NAGLOS | GL_SS, "_ś,r,u,b,o,k,r,ę,t,", "screwdriver"},
    // Ś medial
    {"wisnie", "wiśnie", POS_SRODGLOS | GL_SS, "w,i,_ś,ni,e,", "cherries"},
    {"osiol", "osioł", POS_SRODGLOS | GL_SS, "o,_si,o,ł,", "donkey"},
    {"prosie", "prosię", POS_SRODGLOS | GL_SS, "p,r,o,_si,ę,", "pig-face"},
    {"miesien", "mięsień", POS_SRODGLOS | GL_SS, "m,i,ę,_si,e,ń,", "flexed-biceps"},
    {"tasiemka", "tasiemka", POS_SRODGLOS | GL_SS, "t,a,_si,e,m,k,a,", "ribbon"},
    {"gasienica", "gąsienica", POS_SRODGLOS | GL_SS, "g,ą,_si,e,n,i,c,a,", "bug"},
    {"osmiornica", "ośmiornica", POS_SRODGLOS | GL_SS, "o,_ś,m,i,o,r,n,i,c,a,", "octopus"},
    // Ś final: few nouns outside names and pet forms
    {"mis", "miś", POS_WYGLOS | GL_SS, "m,i,_ś,", "teddy-bear"},
    {"ges", "gęś", POS_WYGLOS | GL_SS, "g,ę,_ś,", "goose"},
    {"los", "łoś", POS_WYGLOS | GL_SS, "ł,o,_ś,", "moose"},
    {"bobas", "bobaś", POS_WYGLOS | GL_SS, "b,o,b,a,_ś,", "baby"},
    {"wies", "wieś", POS_WYGLOS | GL_SS, "w,i,e,_ś,", "houses"},
    // A father feeding a baby rather than a bare man's face, which looks like the boy (chłopiec).
    {"tatus", "tatuś", POS_WYGLOS | GL_SS, "t,a,t,u,_ś,", "man-feeding-baby"},

    // Ź initial
    {"ziemniak", "ziemniak", POS_NAGLOS | GL_ZZZ, "_zi,e,m,ni,a,k,", "potato"},
    {"zima", "zima", POS_NAGLOS | GL_ZZZ, "_zi,m,a,", "snowman"},
    {"ziemia", "ziemia", POS_NAGLOS | GL_ZZZ, "_zi,e,m,i,a,", "globe-showing-europe-africa"},
    {"zimno", "zimno", POS_NAGLOS | GL_ZZZ, "_zi,m,n,o,", "cold-face"},
    {"ziewanie", "ziewanie", POS_NAGLOS | GL_ZZZ, "_zi,e,w,a,ni,e,", "yawning-face"},
    {"zrebak", "źrebak", POS_NAGLOS | GL_ZZZ, "_ź,r,e,b,a,k,", "horse"},
    // Ź medial: few picturable words
    {"buzia", "buzia", POS_SRODGLOS | GL_ZZZ, "b,u,_zi,a,", "face-savoring-food"},
    {"buziak", "buziak", POS_SRODGLOS | GL_ZZZ, "b,u,_zi,a,k,", "kiss-mark"},
    {"lazienka", "łazienka", POS_SRODGLOS | GL_ZZZ, "ł,a,_zi,e,n,k,a,", "bathtub"},
    {"rzezba", "rzeźba", POS_SRODGLOS | GL_ZZZ, "rz,e,_ź,b,a,", "moai"},
    // The icon set has no button: our own drawing. zi before a consonant stays one red tile.
    {"guzik", "guzik", POS_SRODGLOS | GL_ZZZ, "g,u,_zi,k,", "own:button"},

    // Ć initial (ciocia below starts with Ć too)
    {"ciagnik", "ciągnik", POS_NAGLOS | GL_CC, "_ci,ą,g,n,i,k,", "tractor"},
    {"ciuchcia", "ciuchcia", POS_NAGLOS | POS_SRODGLOS | GL_CC, "_ci,u,ch,_ci,a,", "locomotive"},
    {"ciastko", "ciastko", POS_NAGLOS | GL_CC, "_ci,a,s,t,k,o,", "cookie"},
    {"ciasto", "ciasto", POS_NAGLOS | GL_CC, "_ci,a,s,t,o,", "shortcake"},
    {"ciezarowka", "ciężarówka", POS_NAGLOS | GL_CC, "_ci,ę,ż,a,r,ó,w,k,a,", "delivery-truck"},
    {"cisza", "cisza", POS_NAGLOS | GL_CC, "_ci,sz,a,", "shushing-face"},
    // Ć medial (ciuchcia above has it twice too)
    {"pociag", "pociąg", POS_SRODGLOS | GL_CC, "p,o,_ci,ą,g,", "train"},
    {"kciuk", "kciuk", POS_SRODGLOS | GL_CC, "k,_ci,u,k,", "thumbs-up"},
    {"babcia", "babcia", POS_SRODGLOS | GL_CC, "b,a,b,_ci,a,", "old-woman"},
    {"kociak", "kociak", POS_SRODGLOS | GL_CC, "k,o,_ci,a,k,", "cat-face"},
    {"bucik", "bucik", POS_SRODGLOS | GL_CC, "b,u,_ci,k,", "running-shoe"},
    {"ciocia", "ciocia", POS_NAGLOS | POS_SRODGLOS | GL_CC, "_ci,o,_ci,a,", "woman"},
    // Ć final, nouns only; a final dź is said ć
    {"nic", "nić", POS_WYGLOS | GL_CC, "n,i,_ć,", "thread"},
    {"piec", "pięć", POS_WYGLOS | GL_CC, "p,i,ę,_ć,", "digit-five"},
    {"labedz", "łabędź", POS_WYGLOS | GL_CC, "ł,a,b,ę,_dź,", "swan"},
    {"lodz", "łódź", POS_WYGLOS | GL_CC, "ł,ó,_dź,", "canoe"},
    {"kosc", "kość", POS_WYGLOS | GL_CC, "k,o,ś,_ć,", "bone"},
    {"lisc", "liść", POS_WYGLOS | GL_CC, "l,i,ś,_ć,", "leaf-fluttering-in-wind"},
    {"paznokiec", "paznokieć", POS_WYGLOS | GL_CC, "p,a,z,n,o,k,i,e,_ć,", "nail-polish"},

    // DŹ initial
    {"dziadek", "dziadek", POS_NAGLOS | GL_DZZZ, "_dzi,a,d,e,k,", "old-man"},
    {"dzik", "dzik", POS_NAGLOS | GL_DZZZ, "_dzi,k,", "boar"},
    {"dziura", "dziura", POS_NAGLOS | GL_DZZZ, "_dzi,u,r,a,", "hole"},
    {"dziewczynka", "dziewczynka", POS_NAGLOS | GL_DZZZ, "_dzi,e,w,cz,y,n,k,a,", "girl"},
    {"dziewiec", "dziewięć", POS_NAGLOS | GL_DZZZ, "_dzi,e,w,i,ę,ć,", "digit-nine"},
    {"dziesiec", "dziesięć", POS_NAGLOS | GL_DZZZ, "_dzi,e,si,ę,ć,", "keycap-10"},
    // DŹ medial
    {"budzik", "budzik", POS_SRODGLOS | GL_DZZZ, "b,u,_dzi,k,", "alarm-clock"},
    {"rodzina", "rodzina", POS_SRODGLOS | GL_DZZZ, "r,o,_dzi,n,a,", "family-man-woman-girl-boy"},
    {"wiedzma", "wiedźma", POS_SRODGLOS | GL_DZZZ, "w,i,e,_dź,m,a,", "woman-mage"},
    {"ludzie", "ludzie", POS_SRODGLOS | GL_DZZZ, "l,u,_dzi,e,", "busts-in-silhouette"},
    {"niedzwiedz", "niedźwiedź", POS_SRODGLOS | GL_DZZZ, "ni,e,_dź,w,i,e,dź,", "bear"},
    {"sedzia", "sędzia", POS_SRODGLOS | GL_DZZZ, "s,ę,_dzi,a,", "judge"},
};

}  // namespace

std::span<const WordSource> WordTable() { return kWords; }
