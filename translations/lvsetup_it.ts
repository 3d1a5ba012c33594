<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>lvsetup::MenuItems</name>
    <message>
        <source>Video poker</source>
        <translation>Video poker</translation>
    </message>
    <message>
        <source>Play video draw poker: jacks or better</source>
        <translation>Gioca a video poker con cambio di carte: jack o meglio</translation>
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
</TS>
