<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ComboTable</name>
    <message>
        <source>Nothing</source>
        <extracomment>The name of a hand that pays nothing, on the LED display; at most 15 letters.</extracomment>
        <translation>Niente</translation>
    </message>
    <message>
        <source>Jacks or better</source>
        <extracomment>A pair of jacks, queens, kings or aces: the lowest paying hand; at most 15 letters.</extracomment>
        <translation>Jack o meglio</translation>
    </message>
    <message>
        <source>Two pair</source>
        <translation>Doppia coppia</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Tris</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Scala colore</translation>
    </message>
    <message>
        <source>Royal flush</source>
        <translation>Scala reale</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Lunvex Help</source>
        <translation>Guida di Lunvex</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>Indie&amp;tro</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>The help file %1 was not found in %2.</source>
        <translation>Il file della guida %1 non si trova in %2.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be read.</source>
        <translation>Il file della guida %1 non si può leggere.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>La guida non è disponibile</translation>
    </message>
    <message>
        <source>Reinstall Lunvex to put its help files back beside the program.</source>
        <translation>Reinstalla Lunvex per rimettere i file della guida accanto al programma.</translation>
    </message>
</context>
<context>
    <name>HoldLamp</name>
    <message>
        <source>HOLD</source>
        <extracomment>The word on the lamp under a held card: capitals A to Z only, at most 28 pixels wide (five letters, or six with an I).</extracomment>
        <translation>TIENI</translation>
    </message>
</context>
<context>
    <name>LedText</name>
    <message>
        <source>MAKE YOUR BET</source>
        <translation>FAI LA PUNTATA</translation>
    </message>
    <message>
        <source>MAX BET REACHED</source>
        <translation>PUNTATA MASSIMA</translation>
    </message>
    <message>
        <source>NO MORE CREDITS</source>
        <translation>CREDITI FINITI</translation>
    </message>
    <message>
        <source>BET=</source>
        <extracomment>Followed by the stake in two digits: at most 14 letters.</extracomment>
        <translation>PUNTATA=</translation>
    </message>
    <message>
        <source>WIN $</source>
        <extracomment>Followed by the win in six digits: at most 10 letters.</extracomment>
        <translation>VINCITA $</translation>
    </message>
    <message>
        <source>HOLD AGAIN?</source>
        <translation>TIENI ANCORA?</translation>
    </message>
    <message>
        <source>YOU LOSE</source>
        <translation>HAI PERSO</translation>
    </message>
    <message>
        <source>DOUBLE?</source>
        <translation>RADDOPPI?</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FINE PARTITA</translation>
    </message>
    <message>
        <source>WARNING</source>
        <extracomment>Status line when the warning holds a choice back: what the choice gives away follows, &quot;WARNING -0.304&quot;.</extracomment>
        <translation>AVVISO</translation>
    </message>
    <message>
        <source>WARNING ON</source>
        <translation>AVVISO ACCESO</translation>
    </message>
    <message>
        <source>WARNING OFF</source>
        <translation>AVVISO SPENTO</translation>
    </message>
    <message>
        <source>COLLECT BY</source>
        <extracomment>Status line: Collect is the better choice, by the figure that follows, &quot;COLLECT BY 0.304&quot;.</extracomment>
        <translation>INCASSA DI</translation>
    </message>
    <message>
        <source>WORKING IT OUT</source>
        <translation>STO CALCOLANDO</translation>
    </message>
    <message>
        <source>TRY TO BEAT</source>
        <extracomment>The two lines read as one: &quot;TRY TO BEAT&quot; / &quot;COMPUTER&quot;; and &quot;COMPUTER&quot; / &quot;BEATS YOU&quot;.</extracomment>
        <translation>PROVA A BATTERE</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation>IL COMPUTER</translation>
    </message>
    <message>
        <source>PICK A CARD</source>
        <translation>SCEGLI UNA CARTA</translation>
    </message>
    <message>
        <source>BEATS YOU</source>
        <translation>TI BATTE</translation>
    </message>
    <message>
        <source>YOU&apos;VE DOUBLED</source>
        <translation>HAI RADDOPPIATO</translation>
    </message>
    <message>
        <source>EQUAL!</source>
        <translation>PAREGGIO!</translation>
    </message>
    <message>
        <source>DOUBLE AGAIN?</source>
        <translation>RADDOPPI ANCORA?</translation>
    </message>
    <message>
        <source>MAX WIN REACHED</source>
        <translation>VINCITA MASSIMA</translation>
    </message>
    <message>
        <source>WELCOME TO</source>
        <extracomment>The two lines read as one: &quot;WELCOME TO&quot; / &quot;GRAND LUNVEX&quot;.</extracomment>
        <translation>BENVENUTI AL</translation>
    </message>
    <message>
        <source>GRAND LUNVEX</source>
        <translation>GRAND LUNVEX</translation>
    </message>
    <message>
        <source>HOLD</source>
        <extracomment>Status line, an imperative: &quot;HOLD 125 X2.291&quot;, hold cards 1, 2 and 5.</extracomment>
        <translation>TIENI</translation>
    </message>
    <message>
        <source>CREDITS CASHED</source>
        <extracomment>Status line after Collect: the win has gone into the credits.</extracomment>
        <translation>HAI INCASSATO</translation>
    </message>
    <message>
        <source>GOOD LUCK!</source>
        <translation>BUONA FORTUNA!</translation>
    </message>
    <message>
        <source>PRESS NEW</source>
        <translation>PREMI NUOVA</translation>
    </message>
    <message>
        <source>NONE</source>
        <extracomment>Status line, &quot;HOLD NONE&quot;: no card held, all five drawn.</extracomment>
        <translation>NESSUNA</translation>
    </message>
</context>
<context>
    <name>PlatformError</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria esaurita</translation>
    </message>
    <message>
        <source>Unable to read %1: it is larger than %2 bytes</source>
        <translation>Impossibile leggere %1: supera i %2 byte</translation>
    </message>
    <message>
        <source>Unable to watch for the termination signal</source>
        <translation>Impossibile restare in ascolto del segnale di chiusura</translation>
    </message>
    <message>
        <source>writable</source>
        <translation>scrivibile</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Impossibile scrivere in %1: %2</translation>
    </message>
    <message>
        <source>its lock file %1: %2</source>
        <translation>il suo file di blocco %1: %2</translation>
    </message>
    <message>
        <source>another program holds its lock file %1</source>
        <translation>un altro programma tiene il suo file di blocco %1</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>the text does not fit the file</source>
        <translation>il testo non entra nel file</translation>
    </message>
    <message>
        <source>it would be larger than %1 bytes</source>
        <translation>supererebbe i %1 byte</translation>
    </message>
    <message>
        <source>not a regular file (a symbolic link)</source>
        <translation>non è un file normale (è un collegamento simbolico)</translation>
    </message>
    <message>
        <source>not a regular file (a folder)</source>
        <translation>non è un file normale (è una cartella)</translation>
    </message>
    <message>
        <source>not a regular file (a FIFO)</source>
        <translation>non è un file normale (è una FIFO)</translation>
    </message>
    <message>
        <source>not a regular file (a socket)</source>
        <translation>non è un file normale (è un socket)</translation>
    </message>
    <message>
        <source>not a regular file (a device)</source>
        <translation>non è un file normale (è un dispositivo)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
</context>
<context>
    <name>TFM_About</name>
    <message>
        <source>About Lunvex ...</source>
        <translation>Informazioni su Lunvex ...</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
</context>
<context>
    <name>TFM_FairPlay</name>
    <message>
        <source>Combination</source>
        <translation>Combinazione</translation>
    </message>
    <message>
        <source>Your share</source>
        <translation>La tua quota</translation>
    </message>
    <message>
        <source>Hands</source>
        <extracomment>Column heads, each about 50 pixels wide: how many hands ended in the combination, their share of the player&apos;s hands, the exact share under perfect play, and the counts chance makes likely.</extracomment>
        <translation>Mani</translation>
    </message>
    <message>
        <source>Share</source>
        <extracomment>The share of the player&apos;s hands.</extracomment>
        <translation>Quota</translation>
    </message>
    <message>
        <source>Perfect</source>
        <extracomment>The exact share when every hand is played perfectly.</extracomment>
        <translation>Esatta</translation>
    </message>
    <message>
        <source>Likely</source>
        <extracomment>The counts chance makes likely over as many hands, &quot;7-22&quot;.</extracomment>
        <translation>Probabili</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>%1 - fair play</source>
        <translation>%1 - equità</translation>
    </message>
    <message>
        <source>%1, %2: %3 hands</source>
        <extracomment>A game in the list of the fair play window: &quot;52 cards, two deals: 1,240 hands&quot;.</extracomment>
        <translation>%1, %2: %3 mani</translation>
    </message>
    <message>
        <source>53 cards with the joker</source>
        <translation>53 carte con il jolly</translation>
    </message>
    <message>
        <source>52 cards</source>
        <translation>52 carte</translation>
    </message>
    <message>
        <source>three deals</source>
        <translation>tre distribuzioni</translation>
    </message>
    <message>
        <source>two deals</source>
        <translation>due distribuzioni</translation>
    </message>
    <message>
        <source>No hand of this game has been played yet.</source>
        <translation>Non hai ancora giocato nessuna mano di questo tipo di partita.</translation>
    </message>
    <message>
        <source>%1: %2 where %3 to %4 were likely</source>
        <extracomment>Of a combination that came up more or less often than chance allows: &quot;Full house: 31 where 7 to 21 were likely&quot;.</extracomment>
        <translation>%1: %2 dove erano probabili da %3 a %4</translation>
    </message>
    <message>
        <source>All within what chance allows over %1 hands.</source>
        <translation>Tutte entro quanto il caso permette su %1 mani.</translation>
    </message>
    <message>
        <source>%1: %2 of %3 hands, %4</source>
        <translation>%1: %2 su %3 mani, %4</translation>
    </message>
    <message>
        <source>; perfect play %1; likely %2 to %3.</source>
        <translation>; gioco perfetto %1; probabili da %2 a %3.</translation>
    </message>
    <message>
        <source>Each bar is your share of the hands. The black line is the exact share when every hand is played perfectly, and the grey box the counts that chance gives 95 % of the time over as many hands. Your own holds change the shares: this compares them with perfect play&apos;s.</source>
        <translation>Ogni barra è la tua quota delle mani. La linea nera è la quota esatta quando ogni mano è giocata alla perfezione, il riquadro grigio i conteggi che il caso dà 95 volte su 100 su altrettante mani. Le tue scelte cambiano le quote: qui sono confrontate con quelle del gioco perfetto.</translation>
    </message>
</context>
<context>
    <name>TFM_HowAmIDoing</name>
    <message>
        <source>Blue: what your cards paid per credit staked. Red: what perfect play&apos;s decisions return on the same cards. Grey: where luck alone takes perfect play 95 times in 100.</source>
        <translation>Blu: quanto hanno reso le tue carte per credito puntato. Rosso: quanto rendono le scelte del gioco perfetto con le stesse carte. Grigio: dove la sola fortuna porta il gioco perfetto 95 volte su 100.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>%1 - how am I doing</source>
        <translation>%1 - come sto andando</translation>
    </message>
    <message>
        <source>%1, %2: your return over %3 hands judged</source>
        <extracomment>Above the chart: &quot;52 cards, two deals: your return over 340 hands judged&quot;.</extracomment>
        <translation>%1, %2: il tuo rendimento su %3 mani giudicate</translation>
    </message>
    <message>
        <source>53 cards with the joker</source>
        <translation>53 carte con il jolly</translation>
    </message>
    <message>
        <source>52 cards</source>
        <translation>52 carte</translation>
    </message>
    <message>
        <source>three deals</source>
        <translation>tre distribuzioni</translation>
    </message>
    <message>
        <source>two deals</source>
        <translation>due distribuzioni</translation>
    </message>
    <message>
        <source>No hand of this game has been judged yet.</source>
        <translation>Non hai ancora nessuna mano giudicata di questo tipo di partita.</translation>
    </message>
    <message>
        <source>Your cards paid %1 per credit staked; perfect play&apos;s decisions return %2 on the same cards, and luck alone takes that from %3 to %4 over as many hands.</source>
        <translation>Le tue carte hanno reso %1 per credito puntato; le scelte del gioco perfetto rendono %2 con le stesse carte, e la sola fortuna le porta da %3 a %4 su altrettante mani.</translation>
    </message>
    <message>
        <source>Your credits in this run, hand by hand: %1 hands</source>
        <translation>I tuoi crediti in questa sessione, mano per mano: %1 mani</translation>
    </message>
    <message>
        <source>, now %1 credits, at most %2, at least %3.</source>
        <translation>, ora %1 crediti, al massimo %2, al minimo %3.</translation>
    </message>
</context>
<context>
    <name>TFM_Main</name>
    <message>
        <source>Ace</source>
        <translation>Asso</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tre</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quattro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinque</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sei</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sette</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Otto</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nove</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dieci</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jack</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Donna</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cuori</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picche</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>quadri</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>fiori</translation>
    </message>
    <message>
        <source>Face down</source>
        <extracomment>A card, for screen readers.</extracomment>
        <translation>Coperta</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Jolly</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Message display</source>
        <translation>Display dei messaggi</translation>
    </message>
    <message>
        <source>Status display</source>
        <translation>Riga di stato</translation>
    </message>
    <message>
        <source>Hold card %1</source>
        <translation>Tieni la carta %1</translation>
    </message>
    <message>
        <source>No card</source>
        <translation>Nessuna carta</translation>
    </message>
    <message>
        <source>%1, held</source>
        <extracomment>A card, for screen readers: &quot;Ace of hearts, held&quot;.</extracomment>
        <translation>%1, tenuta</translation>
    </message>
    <message>
        <source>Held</source>
        <extracomment>A hold button, for screen readers: its card is held.</extracomment>
        <translation>Tenuta</translation>
    </message>
    <message>
        <source>Not held</source>
        <translation>Non tenuta</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Cannot initialize Lunvex.</source>
        <translation>Impossibile avviare Lunvex.</translation>
    </message>
    <message>
        <source>&amp;Collect</source>
        <extracomment>Button: bank the win into the credits; at HOLD AGAIN?, refuse the third deal.</extracomment>
        <translation>In&amp;cassa</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <extracomment>Button, an imperative: deal the cards, or start the doubling game.</extracomment>
        <translation>&amp;Dai</translation>
    </message>
    <message>
        <source>B&amp;et</source>
        <translation>P&amp;unta</translation>
    </message>
    <message>
        <source>Be&amp;t10</source>
        <translation>Pun&amp;ta10</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Stats</source>
        <extracomment>Button: the player&apos;s statistics; a narrow button.</extracomment>
        <translation>&amp;Stat</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuova</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Crediti:</translation>
    </message>
    <message>
        <source>Credits: %1</source>
        <translation>Crediti: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Configuration file &quot;%1&quot; not found.</source>
        <translation>File delle impostazioni &quot;%1&quot; non trovato.</translation>
    </message>
    <message>
        <source>Best hold</source>
        <extracomment>Menu: show on the status line the cards best held.</extracomment>
        <translation>Tenuta migliore</translation>
    </message>
    <message>
        <source>Your play</source>
        <translation>Il tuo gioco</translation>
    </message>
    <message>
        <source>Warning before a costly draw</source>
        <translation>Avviso prima di una distribuzione costosa</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Automatic zoom</source>
        <translation>Ingrandimento automatico</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>About Lunvex</source>
        <translation>Informazioni su Lunvex</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Menu: leave the game.</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Collect the win, half with partial doubling, or decline the third deal</source>
        <translation>Incassa la vincita (la metà, con l&apos;incasso a metà) o rinuncia alla terza distribuzione</translation>
    </message>
    <message>
        <source>Deal the cards, take the third deal, or play the doubling game</source>
        <translation>Distribuisci le carte, prendi la terza distribuzione o gioca il raddoppio</translation>
    </message>
    <message>
        <source>Stake 1 credit more</source>
        <translation>Punta 1 credito in più</translation>
    </message>
    <message>
        <source>Stake 10 credits more</source>
        <translation>Punta 10 crediti in più</translation>
    </message>
    <message>
        <source>Your statistics</source>
        <translation>Le tue statistiche</translation>
    </message>
    <message>
        <source>A new game with 10 credits</source>
        <translation>Una nuova partita con 10 crediti</translation>
    </message>
    <message>
        <source>Quit Lunvex</source>
        <translation>Esci da Lunvex</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Hold card 1; in the doubling game it is the computer&apos;s card (1)</source>
        <translation>Tieni la carta 1; nel raddoppio è la carta del computer (1)</translation>
    </message>
    <message>
        <source>Hold card %1, or pick it in the doubling game (%1)</source>
        <translation>Tieni la carta %1, o sceglila nel raddoppio (%1)</translation>
    </message>
    <message>
        <source>Perfect play returns ... (being worked out)</source>
        <translation>Il gioco perfetto rende ... (calcolo in corso)</translation>
    </message>
    <message>
        <source>with the joker</source>
        <translation>con il jolly</translation>
    </message>
    <message>
        <source>52 cards</source>
        <translation>52 carte</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Clear every figure of %1&apos;s play?</source>
        <translation>Azzerare tutti i dati del gioco di %1?</translation>
    </message>
    <message>
        <source>Perfect play returns %1 %
in the game of two deals (%2);
the three-deal figure is not known</source>
        <translation>Il gioco perfetto rende %1 %
nel gioco a due distribuzioni (%2);
il valore a tre distribuzioni non è noto</translation>
    </message>
    <message>
        <source>Perfect play returns %1 %
per credit staked (%2, three deals);
a third deal in %3 % of hands</source>
        <translation>Il gioco perfetto rende %1 %
per credito puntato (%2, tre distribuzioni);
terza distribuzione nel %3 % delle mani</translation>
    </message>
    <message>
        <source>Perfect play returns %1 %
(%2, two deals)</source>
        <translation>Il gioco perfetto rende %1 %
(%2, due distribuzioni)</translation>
    </message>
    <message>
        <source>Quit Lunvex?</source>
        <translation>Uscire da Lunvex?</translation>
    </message>
    <message>
        <source>The stake of 1 credit on this hand is lost.</source>
        <translation>La puntata di 1 credito su questa mano va persa.</translation>
    </message>
    <message>
        <source>The stake of %1 credits on this hand is lost.</source>
        <translation>La puntata di %1 crediti su questa mano va persa.</translation>
    </message>
    <message>
        <source>The win of 1 credit on the table is lost.</source>
        <translation>La vincita di 1 credito sul tavolo va persa.</translation>
    </message>
    <message>
        <source>The win of %1 credits on the table is lost.</source>
        <translation>La vincita di %1 crediti sul tavolo va persa.</translation>
    </message>
    <message>
        <source>%1 is playing in another game: this run&apos;s play will not be saved.</source>
        <translation>%1 sta già giocando in un&apos;altra sessione: il gioco di questa sessione non sarà salvato.</translation>
    </message>
    <message>
        <source>.
This run&apos;s play will not be saved.</source>
        <translation>.
Il gioco di questa sessione non sarà salvato.</translation>
    </message>
    <message>
        <source>.
This run&apos;s judged holds will not be saved.</source>
        <translation>.
Le scelte giudicate di questa sessione non saranno salvate.</translation>
    </message>
    <message>
        <source>Quit Lunvex without saving?</source>
        <translation>Uscire da Lunvex senza salvare?</translation>
    </message>
    <message>
        <source>Your play cannot be saved: %1.</source>
        <translation>Il tuo gioco non potrà essere salvato: %1.</translation>
    </message>
    <message>
        <source>Not everything could be saved:
%1.
Folders tried: %2</source>
        <translation>Non è stato possibile salvare tutto:
%1.
Cartelle provate: %2</translation>
    </message>
    <message>
        <source>Strategy</source>
        <extracomment>Menu: the strategy chart, the hold patterns in order.</extracomment>
        <translation>Strategia</translation>
    </message>
    <message>
        <source>Fair play</source>
        <extracomment>Menu: the player&apos;s hands beside perfect play&apos;s shares.</extracomment>
        <translation>Equità</translation>
    </message>
</context>
<context>
    <name>TFM_MistakeChoices</name>
    <message>
        <source>The first hold of a hand of three deals. Each value is in first stakes, net of the second stake when the best play takes the third deal.</source>
        <translation>La prima tenuta di una mano a tre distribuzioni. Valori in prime puntate, al netto della seconda puntata se il gioco migliore prende la terza.</translation>
    </message>
    <message>
        <source>At HOLD AGAIN?: a third deal with each hold, its expected payout less the second stake, or Collect, the second deal&apos;s win; in stakes.</source>
        <translation>A TIENI ANCORA?: ridare con ogni tenuta vale la vincita attesa meno la seconda puntata, Incassa la vincita della seconda distribuzione. In puntate.</translation>
    </message>
    <message>
        <source>The hold before the last deal. Each value is its expected payout in stakes.</source>
        <translation>La tenuta prima dell&apos;ultima distribuzione. Ogni valore è la sua vincita attesa, in puntate.</translation>
    </message>
    <message>
        <source>A mistake and its choices</source>
        <translation>Un errore e le sue scelte</translation>
    </message>
    <message>
        <source>Choice</source>
        <extracomment>Column heads: a hold (or Collect) and its value in stakes.</extracomment>
        <translation>Scelta</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>Not kept for this mistake.</source>
        <translation>Le scelte di questo errore non sono state conservate.</translation>
    </message>
    <message>
        <source>your choice</source>
        <extracomment>Beside the row of the choice the player made.</extracomment>
        <translation>la tua scelta</translation>
    </message>
    <message>
        <source>best</source>
        <translation>la migliore</translation>
    </message>
</context>
<context>
    <name>TFM_Player</name>
    <message>
        <source>Enter your name</source>
        <translation>Come ti chiami?</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nome del giocatore</translation>
    </message>
    <message>
        <source>Game options</source>
        <translation>Opzioni di gioco</translation>
    </message>
    <message>
        <source>use Jokers</source>
        <extracomment>Game option: a joker joins the deck.</extracomment>
        <translation>con il jolly</translation>
    </message>
    <message>
        <source>A joker joins the deck and stands for any card.</source>
        <translation>Un jolly entra nel mazzo e vale come qualsiasi carta.</translation>
    </message>
    <message>
        <source>3 deals</source>
        <extracomment>Game option: a hand may have a third deal.</extracomment>
        <translation>3 distribuzioni</translation>
    </message>
    <message>
        <source>A hand may have a third deal, for a second stake.</source>
        <translation>Una mano può avere una terza distribuzione, con una seconda puntata.</translation>
    </message>
    <message>
        <source>partial doubling</source>
        <extracomment>Game option: Collect banks half of a win, the rest may be doubled.</extracomment>
        <translation>incasso a metà</translation>
    </message>
    <message>
        <source>Collect banks half of a win, rounded up; the rest may be doubled.</source>
        <translation>Incassa mette da parte metà della vincita, arrotondata per eccesso; il resto si può raddoppiare.</translation>
    </message>
    <message>
        <source>&amp;Play Lunvex</source>
        <translation>&amp;Gioca</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The language of the game and of its help</source>
        <translation>La lingua del gioco e della sua guida</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be stored in the player records. Please type the name without it.</source>
        <translation>Il carattere &quot;%1&quot; non si può salvare nei dati dei giocatori. Scrivi il nome senza quel carattere.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>%1 is already playing in another game.
Please enter another name.</source>
        <translation>%1 sta già giocando in un&apos;altra sessione.
Scegli un altro nome.</translation>
    </message>
</context>
<context>
    <name>TFM_Stats</name>
    <message>
        <source>High Score:</source>
        <translation>Record:</translation>
    </message>
    <message>
        <source>Total hands:</source>
        <translation>Mani giocate:</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Crediti:</translation>
    </message>
    <message>
        <source>Credits spent:</source>
        <translation>Crediti spesi:</translation>
    </message>
    <message>
        <source>Earnings:</source>
        <extracomment>Credits less credits spent: a balance, often below zero.</extracomment>
        <translation>Saldo:</translation>
    </message>
    <message>
        <source>Combinations</source>
        <translation>Combinazioni</translation>
    </message>
    <message>
        <source>Multipliers</source>
        <translation>Moltiplicatori</translation>
    </message>
    <message>
        <source>Hit counts</source>
        <extracomment>How many hands ended with each combination.</extracomment>
        <translation>Volte</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>%1 statistics ...</source>
        <translation>Statistiche di %1 ...</translation>
    </message>
    <message>
        <source>COMBINATION</source>
        <translation>COMBINAZIONE</translation>
    </message>
    <message>
        <source>MULT</source>
        <extracomment>Column head, short for multiplier; a narrow column.</extracomment>
        <translation>MOLT</translation>
    </message>
    <message>
        <source>HIST</source>
        <extracomment>Column head: how many times each combination came up; a narrow column.</extracomment>
        <translation>VOLTE</translation>
    </message>
    <message>
        <source>&amp;Fair play</source>
        <extracomment>A small button beside Ok: at most 9 letters.</extracomment>
        <translation>&amp;Equità</translation>
    </message>
</context>
<context>
    <name>TFM_Strategy</name>
    <message>
        <source>ENG</source>
        <extracomment>The language of the strategy chart&apos;s line names: ENG or ITA.</extracomment>
        <translation>ITA</translation>
    </message>
    <message>
        <source>Decides %1</source>
        <translation>Decide %1</translation>
    </message>
    <message>
        <source>Decides %1, costs %2</source>
        <translation>Decide %1, costa %2</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Strategia</translation>
    </message>
    <message>
        <source>Strategy chart for two deals, 53 cards with the joker</source>
        <translation>Tabella di strategia per due distribuzioni, 53 carte con il jolly</translation>
    </message>
    <message>
        <source>Strategy chart for two deals, 52 cards</source>
        <translation>Tabella di strategia per due distribuzioni, 52 carte</translation>
    </message>
    <message>
        <source>Hold the cards of the first line your hand shows: a line of several takes them in the order it names them, and where one shows twice, hold the higher cards. The line of the hand on the table is marked. Beside each line: how often it decides the hand, and what it costs per stake against perfect play.</source>
        <translation>Tieni le carte della prima riga che la tua mano mostra: una riga che ne nomina diverse le prende nell&apos;ordine in cui le nomina, e dove una compare due volte, tieni le carte più alte. La riga della mano sul tavolo è segnata. Accanto a ogni riga: quanto spesso decide la mano e quanto costa per puntata rispetto al gioco perfetto.</translation>
    </message>
    <message>
        <source>Following the chart returns %1 per stake, perfect play %2: the chart costs %3.</source>
        <translation>Seguendo la tabella il rendimento è %1 per puntata, con il gioco perfetto %2: la tabella costa %3.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>The first hold</source>
        <translation>La prima tenuta</translation>
    </message>
    <message>
        <source>HOLD AGAIN?, by the hand the second deal made</source>
        <translation>TIENI ANCORA?, secondo la mano della seconda distribuzione</translation>
    </message>
    <message>
        <source>%1: collect</source>
        <extracomment>At HOLD AGAIN?, a hand of this kind collects.</extracomment>
        <translation>%1: incassa</translation>
    </message>
    <message>
        <source>Otherwise collect</source>
        <extracomment>At HOLD AGAIN?, a hand of this kind that shows none of the lines above it collects.</extracomment>
        <translation>Altrimenti incassa</translation>
    </message>
    <message>
        <source>Strategy for three deals, 53 cards with the joker</source>
        <translation>Strategia per tre distribuzioni, 53 carte con il jolly</translation>
    </message>
    <message>
        <source>Strategy for three deals, 52 cards</source>
        <translation>Strategia per tre distribuzioni, 52 carte</translation>
    </message>
    <message>
        <source>At the first hold, hold the cards of the first line your hand shows: a line of several takes them in the order it names them, and where one shows twice, hold the higher cards. At HOLD AGAIN?, under what your hand made, deal again holding the first line it shows, or collect. Beside each line: how often it decides the hand, and what it costs per first stake against perfect play.</source>
        <translation>Alla prima tenuta, tieni le carte della prima riga che la tua mano mostra: una riga che ne nomina diverse le prende nell&apos;ordine in cui le nomina, e dove una compare due volte, tieni le carte più alte. A TIENI ANCORA?, sotto quello che la tua mano ha fatto, distribuisci ancora tenendo la prima riga che mostra, o incassa. Accanto a ogni riga: quanto spesso decide la mano e quanto costa per prima puntata rispetto al gioco perfetto.</translation>
    </message>
    <message>
        <source>Following the chart and the table returns %1 per credit staked, perfect play %2. Per first stake the chart costs %3, and the table %4 more.</source>
        <translation>Seguendo le due tabelle il rendimento è %1 per credito puntato, con il gioco perfetto %2. Per prima puntata la tabella della prima tenuta costa %3, e quella di TIENI ANCORA? %4 in più.</translation>
    </message>
    <message>
        <source>This hand has too few credits for a third deal: it is one of two deals, and this chart is its own.</source>
        <translation>Questa mano non ha crediti sufficienti per una terza distribuzione: è di due distribuzioni, e questa tabella è la sua.</translation>
    </message>
</context>
<context>
    <name>TFM_YourPlay</name>
    <message>
        <source>Collect</source>
        <extracomment>The choice of the Collect button at HOLD AGAIN?, named as the button is.</extracomment>
        <translation>Incassa</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No card held: &quot;You held: none&quot;.</extracomment>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>First hold: %1  %2</source>
        <extracomment>A mistake&apos;s first line (each has about 170 pixels): the player&apos;s first hold of a hand of three deals, and its value.</extracomment>
        <translation>Prima tenuta: %1  %2</translation>
    </message>
    <message>
        <source>You collected  %1</source>
        <extracomment>The player pressed Collect at HOLD AGAIN?; the win it kept, in stakes.</extracomment>
        <translation>Hai incassato  %1</translation>
    </message>
    <message>
        <source>Dealt again: %1  %2</source>
        <extracomment>The player took the third deal holding these cards; its value.</extracomment>
        <translation>Hai ridato: %1  %2</translation>
    </message>
    <message>
        <source>You held: %1  %2</source>
        <extracomment>The player&apos;s hold before the last deal, and its expected payout.</extracomment>
        <translation>Hai tenuto: %1  %2</translation>
    </message>
    <message>
        <source>Best: collect  %1</source>
        <extracomment>Collect was the better choice at HOLD AGAIN?; the win it keeps.</extracomment>
        <translation>Meglio: Incassa  %1</translation>
    </message>
    <message>
        <source>Best: again %1  %2</source>
        <extracomment>The third deal holding these cards was the better choice at HOLD AGAIN?.</extracomment>
        <translation>Meglio ridare: %1  %2</translation>
    </message>
    <message>
        <source>Best hold: %1  %2</source>
        <extracomment>The hold that was best, and its value.</extracomment>
        <translation>Meglio tenere: %1  %2</translation>
    </message>
    <message>
        <source>Cost: %1 stakes</source>
        <translation>Costo: %1 puntate</translation>
    </message>
    <message>
        <source>%1 credits at a stake of %2</source>
        <translation>%1 crediti alla puntata di %2</translation>
    </message>
    <message>
        <source>No mistakes yet.</source>
        <translation>Ancora nessun errore.</translation>
    </message>
    <message>
        <source>No hold has been judged yet.</source>
        <translation>Nessuna tenuta è stata ancora giudicata.</translation>
    </message>
    <message>
        <source>Your holds returned %1 where perfect play returns %2.</source>
        <translation>Le tue scelte hanno reso %1; il gioco perfetto rende %2.</translation>
    </message>
    <message>
        <source>This run</source>
        <extracomment>Column head: the figures of this run of the program, from the player dialog on.</extracomment>
        <translation>Sessione</translation>
    </message>
    <message>
        <source>All runs</source>
        <extracomment>Column head: the figures of all the player&apos;s runs.</extracomment>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Decisions judged:</source>
        <translation>Scelte giudicate:</translation>
    </message>
    <message>
        <source>Mistakes:</source>
        <translation>Errori:</translation>
    </message>
    <message>
        <source>Cost in stakes:</source>
        <translation>Costo in puntate:</translation>
    </message>
    <message>
        <source>Cost in credits:</source>
        <translation>Costo in crediti:</translation>
    </message>
    <message>
        <source>Your holds return:</source>
        <translation>Le tue scelte rendono:</translation>
    </message>
    <message>
        <source>Perfect play returns:</source>
        <translation>Il gioco perfetto rende:</translation>
    </message>
    <message>
        <source>Both returns are per credit perfect play stakes on the same hands, second stakes included: they differ by what the mistakes cost. Click a mistake, or press Enter, for all its choices.</source>
        <translation>I due rendimenti sono per credito che il gioco perfetto punta sulle stesse mani, seconde puntate comprese: la differenza è il costo degli errori. Fai clic su un errore, o premi Invio, per vederne le scelte.</translation>
    </message>
    <message>
        <source>Latest mistakes, the latest first:</source>
        <translation>Ultimi errori, dal più recente:</translation>
    </message>
    <message>
        <source>Your play</source>
        <translation>Il tuo gioco</translation>
    </message>
    <message>
        <source>C&amp;lear figures</source>
        <translation>A&amp;zzera i dati</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>%1 - your play</source>
        <translation>%1 - il tuo gioco</translation>
    </message>
    <message>
        <source>The chart holds %1: line %2, %3</source>
        <translation>La tabella tiene %1: riga %2, %3</translation>
    </message>
    <message>
        <source>&amp;How am I doing?</source>
        <translation>&amp;Come sto andando?</translation>
    </message>
    <message>
        <source>The table collects: %1</source>
        <extracomment>What the strategy&apos;s HOLD AGAIN? table does with this kind of hand.</extracomment>
        <translation>La tabella incassa: %1</translation>
    </message>
    <message>
        <source>The table deals again holding %1: %2</source>
        <extracomment>The strategy&apos;s HOLD AGAIN? table: a third deal holding these cards, by this line.</extracomment>
        <translation>La tabella distribuisce ancora tenendo %1: %2</translation>
    </message>
</context>
</TS>
