<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>OddsText</name>
    <message>
        <source>What are my odds? Prints, for the two games of Kulomat, the exact chance of
each outcome and what a player gets back on average. Without options it
prints the exact figures and nothing else.</source>
        <translation>Jaké mám šance? Vypíše pro obě hry Kulomatu přesnou pravděpodobnost každého
výsledku a kolik hráč v průměru dostane zpět. Bez voleb vypíše jen přesná
čísla.</translation>
    </message>
    <message>
        <source>Seed of the simulation, 0..4294967295; without it the seed is taken from the clock. The seed is printed, and the same N and S always give the same results. Only with --simulate.</source>
        <translation>Semínko simulace, 0 až 4294967295; bez této volby se odvodí ze systémového času. Semínko se vypíše; se stejnými N a S vyjdou vždy stejné výsledky. Jen s --simulate.</translation>
    </message>
    <message>
        <source>Also draw the return and the chance of a win by ticked count as a PNG chart into FILE.</source>
        <translation>Nakreslí navíc návratnost a šanci na výhru podle počtu tipovaných čísel jako graf PNG do souboru SOUBOR.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>SOUBOR</translation>
    </message>
    <message>
        <source>Show this text.</source>
        <translation>Vypíše tento text.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Vypíše verzi.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>neznámá volba „%1“</translation>
    </message>
    <message>
        <source>option %1 is given more than once</source>
        <translation>volba %1 je zadána vícekrát</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>neočekávaný argument „%1“</translation>
    </message>
    <message>
        <source>--simulate needs a whole number of rounds from 1 to %1, not &apos;%2&apos;</source>
        <translation>--simulate vyžaduje počet kol jako celé číslo od 1 do %1, ne „%2“</translation>
    </message>
    <message>
        <source>--seed needs a whole number 0..4294967295, not &apos;%1&apos;</source>
        <translation>--seed vyžaduje celé číslo od 0 do 4294967295, ne „%1“</translation>
    </message>
    <message>
        <source>--png needs a file name</source>
        <translation>--png vyžaduje název souboru</translation>
    </message>
    <message>
        <source>--seed only makes sense with --simulate N</source>
        <translation>--seed má smysl jen s --simulate N</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nikdy</translation>
    </message>
    <message>
        <source>Kulomat: what are my odds?
Return to player (RTP): the expected amount paid back per 1 staked, the stake
counting as paid back when it comes back. RTP 1 is a fair game.

</source>
        <translation>Kulomat: jaké mám šance?
Návratnost (RTP, return to player): kolik se v průměru vrátí z každého
vsazeného dolaru; do vrácené částky se počítá i vrácená sázka. RTP 1 má
spravedlivá hra.

</translation>
    </message>
    <message>
        <source>&quot;Šťastných 10&quot; (Lucky 10): 20 of the numbers 1..80 are drawn, you tick 1 to 10.

</source>
        <translation>„Šťastných 10“: losuje se 20 čísel z 80 (1 až 80), tipujete 1 až 10 čísel.

</translation>
    </message>
    <message>
        <source>ticked       RTP  house keeps   stake back (multiplier &gt;= 1)   profit (multiplier &gt;= 2)
</source>
        <translation>tipováno       RTP  bance zůstane   sázka zpět (násobek &gt;= 1)     šance na zisk (násobek &gt;= 2)
</translation>
    </message>
    <message>
        <source>%1  %2  %3 %   %4  1 in %5   %6  1 in %7
</source>
        <translation>  %1  %2    %3 %   %4  1 z %5   %6  1 z %7
</translation>
    </message>
    <message>
        <source>  hits  probability              1 in X  multiplier  adds to RTP</source>
        <translation>  uhodnuto  pravděpodobnost              1 z X     násobek  přispívá k RTP</translation>
    </message>
    <message>
        <source>     observed         rounds</source>
        <translation>   pozorováno      počet kol</translation>
    </message>
    <message>
        <source>  %1  %2  1 in %3  %4  %5</source>
        <translation>      %1      %2  1 z %3  %4     %5</translation>
    </message>
    <message>
        <source>  RTP %1</source>
        <translation>  RTP %1</translation>
    </message>
    <message>
        <source>, observed %1</source>
        <translation>, pozorováno %1</translation>
    </message>
    <message>
        <source>&quot;1 : 10&quot;: you bet on a digit 0..9 and one digit is drawn. A hit adds 9 stakes
to the balance (10 paid back per 1 staked), a miss takes the stake.
</source>
        <translation>„1 : 10“: vsadíte na číslici 0 až 9 a vylosuje se jedna číslice. Uhodnutí přidá
na konto 9 sázek (za každý vsazený dolar se vrátí 10), jinak sázka propadne.
</translation>
    </message>
    <message>
        <source>  hit  %1  1 in %2   RTP %3   house keeps %4 %
</source>
        <translation>  uhodnutí  %1  1 z %2   RTP %3   bance zůstane %4 %
</translation>
    </message>
    <message>
        <source>Simulated against exact (std. error: of the observed RTP; z: deviation in std. errors)
</source>
        <translation>Simulace ve srovnání s přesnými hodnotami (sm. chyba: směrodatná chyba
pozorovaného RTP; z: odchylka v násobcích směrodatné chyby)
</translation>
    </message>
    <message>
        <source>ticked  RTP exact  observed  std. error      z   stake back exact   observed
</source>
        <translation>tipováno  RTP přesně  pozorováno   sm. chyba      z  sázka zpět přesně  pozorováno
</translation>
    </message>
    <message>
        <source>%1  %2  %3  %4  %5        %6  %7
</source>
        <translation>  %1   %2    %3  %4  %5        %6   %7
</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos;.
</source>
        <translation>%1: %2
Více informací získáte příkazem „%1 --help“.
</translation>
    </message>
    <message>
        <source>cannot write the PNG file &apos;%1&apos;: %2</source>
        <translation>soubor PNG „%1“ nelze zapsat: %2</translation>
    </message>
    <message>
        <source>Simulating: %1 % done</source>
        <translation>Simulace: hotovo %1 %</translation>
    </message>
    <message>
        <source>Simulating: %1 % done, about %2 s left</source>
        <translation>Simulace: hotovo %1 %, zbývá asi %2 s</translation>
    </message>
    <message>
        <source>Simulating: %1 % done, about %2 min %3 s left</source>
        <translation>Simulace: hotovo %1 %, zbývá asi %2 min %3 s</translation>
    </message>
    <message>
        <source>Simulating: %1 % done, about %2 h %3 min left</source>
        <translation>Simulace: hotovo %1 %, zbývá asi %2 h %3 min</translation>
    </message>
    <message>
        <source>Šťastných 10: return and chance of a win by ticked numbers</source>
        <translation>„Šťastných 10“: návratnost a šance na výhru podle počtu tipovaných čísel</translation>
    </message>
    <message>
        <source>return to player (paid back per 1 staked)</source>
        <translation>návratnost (v % vsazené částky)</translation>
    </message>
    <message>
        <source>chance of a win (stake back or more)</source>
        <translation>šance na výhru (aspoň sázka zpět)</translation>
    </message>
    <message>
        <source>chance of a profit</source>
        <translation>šance na zisk</translation>
    </message>
    <message>
        <source>&quot;1 : 10&quot; return to player %1 %</source>
        <translation>návratnost „1 : 10“ %1 %</translation>
    </message>
    <message>
        <source>ticked numbers</source>
        <translation>počet tipovaných čísel</translation>
    </message>
    <message>
        <source>Exact values: 20 of 80 numbers drawn; the stake counts as paid back when it comes back.</source>
        <translation>Přesné hodnoty: losuje se 20 čísel z 80; do vrácené částky se počítá i vrácená sázka.</translation>
    </message>
    <message numerus="yes">
        <source>%n ticked number(s)</source>
        <translation>
            <numerusform>%n tipované číslo</numerusform>
            <numerusform>%n tipovaná čísla</numerusform>
            <numerusform>%n tipovaných čísel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  observed hit %1 (%2 of %3 round(s))   RTP %4
</source>
        <translation>
            <numerusform>  pozorovaná uhodnutí %1 (%2 z %3 kola)   RTP %4
</numerusform>
            <numerusform>  pozorovaná uhodnutí %1 (%2 z %3 kol)   RTP %4
</numerusform>
            <numerusform>  pozorovaná uhodnutí %1 (%2 z %3 kol)   RTP %4
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 round(s)</source>
        <translation>
            <numerusform>%1 kolo</numerusform>
            <numerusform>%1 kola</numerusform>
            <numerusform>%1 kol</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thread(s)</source>
        <translation>
            <numerusform>%n vlákně</numerusform>
            <numerusform>%n vláknech</numerusform>
            <numerusform>%n vláknech</numerusform>
        </translation>
    </message>
    <message>
        <source>Simulation: seed %1, %2 for each ticked count and of &quot;1 : 10&quot;,
played in %3 s on %4.

</source>
        <translation>Simulace: semínko %1, %2 pro každý počet tipovaných čísel i pro „1 : 10“,
odehráno za %3 s na %4.

</translation>
    </message>
    <message>
        <source>
Figures:
  return to player (RTP)  the expected amount paid back per 1 staked, the
                  stake counting as paid back when it comes back. RTP 1 is a
                  fair game; the house keeps 1 - RTP of all stakes on average.
  Lucky 10        20 of the numbers 1..80 are drawn; you tick 1 to 10 numbers.
                  The stake is taken and stake x multiplier is paid back, the
                  multiplier depending on ticked numbers and hits (the prize
                  table); a multiplier of 1 returns just the stake.
  stake back      chance that the multiplier is at least 1; the game counts
                  such a round as won.
  profit          chance that the multiplier is at least 2: more paid back
                  than staked.
  &quot;1 : 10&quot;        you bet on a digit 0..9 and one digit is drawn. A hit adds
                  9 stakes to the balance, a miss takes the stake: a hit pays
                  back 10 per 1 staked, so the RTP is 1/10 x 10 = 1.
  1 in X          X = 1 / probability.

A simulation (--simulate N) draws as the game does, from values 0..2^31 - 1:
Lucky-10 numbers as (value mod 80) + 1, drawn again while already drawn, and
the &quot;1 : 10&quot; digit as value mod 10. Lucky-10 rounds tick the numbers 1..t;
&quot;1 : 10&quot; bets on the digits 0..9 in turn. Each part, p = t for t ticked
numbers and p = 0 for &quot;1 : 10&quot;, is played in chunks of 100 000 rounds, and
chunk c = 0, 1, ... has its own generator: xoshiro256++, its state the eight
words that the seed sequence (S, p, c) of C++ (std::seed_seq) generates, two
to each 64-bit word, the lower half first. Each output gives two values, its
lower and then its upper 32 bits shifted right by one bit. The chunks run
side by side on all the processor cores the tool may use, and the same N and
S give the same results on any number of them. A simulation that runs for
more than a few seconds shows how far it has got and the time left on the
terminal (standard error).

Exit status: 0 on success, 2 for bad arguments or a PNG that cannot be written.
</source>
        <translation>
Čísla:
  návratnost (RTP)  kolik se v průměru vrátí z každého vsazeného dolaru (RTP,
                  return to player); do vrácené částky se počítá i vrácená
                  sázka. RTP 1 má spravedlivá hra; bance v průměru zůstane
                  1 - RTP ze všech sázek.
  Šťastných 10    losuje se 20 čísel z 80 (1 až 80); tipujete 1 až 10 čísel.
                  Sázka se strhne a vyplatí se sázka × násobek podle počtu
                  tipovaných a uhodnutých čísel (tabulka výher); násobek 1
                  vrací jen sázku.
  sázka zpět      pravděpodobnost, že násobek je aspoň 1; hra takové kolo
                  počítá jako vyhrané.
  zisk            pravděpodobnost, že násobek je aspoň 2: vrátí se více, než
                  kolik jste vsadili.
  „1 : 10“        vsadíte na číslici 0 až 9 a vylosuje se jedna číslice.
                  Uhodnutí přidá na konto 9 sázek, jinak sázka propadne:
                  uhodnutí vrátí 10 za každý vsazený dolar, takže RTP je
                  1/10 × 10 = 1.
  1 z X           X = 1 / pravděpodobnost.

Simulace (--simulate N) losuje stejně jako hra, z hodnot 0 až 2^31 - 1:
čísla „Šťastných 10“ bere jako (hodnota mod 80) + 1, přičemž číslo, které už
padlo, losuje znovu, a číslici „1 : 10“ jako hodnotu mod 10. V kolech
„Šťastných 10“ se tipují čísla 1 až t; „1 : 10“ sází postupně na číslice
0 až 9. Každá část, p = t pro t tipovaných čísel a p = 0 pro „1 : 10“, se
hraje po dávkách 100 000 kol a každá dávka c = 0, 1, 2, … má vlastní
generátor xoshiro256++. Jeho stav tvoří osm slov, která vytvoří semínková
posloupnost (S, p, c) jazyka C++ (std::seed_seq), po dvou na každé 64bitové
slovo, nižší polovina první. Každý jeho výstup dá dvě hodnoty: nejprve svých
nižších, pak vyšších 32 bitů, posunutých vždy o jeden bit doprava. Dávky
běží souběžně na všech jádrech procesoru, která nástroj smí používat; se
stejnými N a S vyjdou stejné výsledky na jakémkoli jejich počtu. Simulace,
která běží déle než pár sekund, ukazuje na terminálu (na standardním
chybovém výstupu), kolik už má hotovo a kolik času zbývá.

Návratový kód: 0 při úspěchu, 2 při chybných argumentech nebo když soubor PNG
nelze zapsat.
</translation>
    </message>
    <message>
        <source>Also play N rounds of Lucky 10 for each ticked count 1..10 and N rounds of &quot;1 : 10&quot; (11 x N rounds in all) and print what was observed beside the exact figures; N = 1..1000000000000. On one core, N=10000000 takes some 6 s.</source>
        <translation>Odehraje navíc N kol „Šťastných 10“ (N je 1 až 10^12) pro každý počet tipovaných čísel 1 až 10 a N kol „1 : 10“ (celkem 11 × N kol) a vedle přesných hodnot vypíše, co při tom padlo. Simulace s N = 10 000 000 trvá na jednom jádře zhruba 6 s.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Použití: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[volby]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Volby:</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Chybí hodnota za „%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Neočekávaná hodnota za „%1“.</translation>
    </message>
</context>
</TS>
