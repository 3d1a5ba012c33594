<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ComboTable</name>
    <message>
        <source>Nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jacks or better</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full house</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Royal flush</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LedText</name>
    <message>
        <source>MAKE YOUR BET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAX BET REACHED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO MORE CREDITS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BET=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WIN $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOLD AGAIN?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YOU LOSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOUBLE?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRY TO BEAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PICK A CARD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BEATS YOU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YOU&apos;VE DOUBLED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EQUAL!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOUBLE AGAIN?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAX WIN REACHED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WELCOME TO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GRAND LUNVEX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CREDITS CASHED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GOOD LUCK!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFM_Main</name>
    <message>
        <source>Ace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hearts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold card %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, held</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Held</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not held</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot initialize Lunvex.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Collect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;et</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be&amp;t10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration file &quot;%1&quot; not found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
