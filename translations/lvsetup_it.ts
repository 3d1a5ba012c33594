<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>PlatformError</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossibile creare il file %1</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Impossibile scrivere il file %1: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>Impossibile leggere il file %1: %2</translation>
    </message>
    <message>
        <source>Cannot create directory %1: %2</source>
        <translation>Impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Impossibile creare il file %1: %2</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>è troppo grande</translation>
    </message>
    <message>
        <source>the list is damaged</source>
        <translation>l&apos;elenco è danneggiato</translation>
    </message>
</context>
<context>
    <name>lvsetup::MenuItems</name>
    <message>
        <source>Video poker</source>
        <translation>Video poker</translation>
    </message>
    <message>
        <source>Play video draw poker: jacks or better</source>
        <translation>Gioca a video poker con cambio carte: jack o meglio</translation>
    </message>
    <message>
        <source>Game help</source>
        <translation>Guida del gioco</translation>
    </message>
    <message>
        <source>Read how to play Lunvex</source>
        <translation>Leggi come si gioca a Lunvex</translation>
    </message>
    <message>
        <source>Lunvex</source>
        <translation>Lunvex</translation>
    </message>
    <message>
        <source>Lunvex Help</source>
        <translation>Guida di Lunvex</translation>
    </message>
</context>
<context>
    <name>lvsetup::TFM_Main</name>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Please enter a destination directory.</source>
        <translation>Scrivi una cartella di destinazione.</translation>
    </message>
    <message>
        <source>Installation completed!</source>
        <translation>Installazione completata!</translation>
    </message>
    <message>
        <source>copy files to a destination directory</source>
        <translation>copia i file in una cartella di destinazione</translation>
    </message>
    <message>
        <source>Destination directory:</source>
        <translation>Cartella di destinazione:</translation>
    </message>
    <message>
        <source>Add Lunvex to the desktop&apos;s menu</source>
        <translation>Aggiungi Lunvex al menu del desktop</translation>
    </message>
    <message>
        <source>Help language</source>
        <extracomment>The language of the game and of its help, written into the settings.</extracomment>
        <translation>Lingua del gioco e della guida</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installa</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <extracomment>Button: close without installing.</extracomment>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>Lunvex is now in
%1</source>
        <translation>Lunvex ora è in
%1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>lvsetup did not install these files in %1, or they have changed since:
%2
Replace them with the game&apos;s own?</source>
        <translation>lvsetup non ha installato questi file in %1, oppure sono cambiati da allora:
%2
Sostituirli con quelli del gioco?</translation>
    </message>
    <message>
        <source>Lunvex installation ...</source>
        <translation>Installazione di Lunvex ...</translation>
    </message>
</context>
</TS>
