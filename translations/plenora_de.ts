<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Bodies</name>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Sun:</source>
        <translation>Sonne:</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <source>Mercury:</source>
        <translation>Merkur:</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Venus:</source>
        <translation>Venus:</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Earth:</source>
        <translation>Erde:</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Moon:</source>
        <translation>Mond:</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Mars:</source>
        <translation>Mars:</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Jupiter:</source>
        <translation>Jupiter:</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Saturn:</source>
        <translation>Saturn:</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Uranus:</source>
        <translation>Uranus:</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptun</translation>
    </message>
    <message>
        <source>Neptune:</source>
        <translation>Neptun:</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluto</translation>
    </message>
    <message>
        <source>Pluto:</source>
        <translation>Pluto:</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Gleitkommazahl.</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkomma-Division durch null.</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation.</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Schreiben in %1 nicht möglich.</translation>
    </message>
    <message>
        <source>Lock %1: %2.</source>
        <translation>%1 sperren: %2.</translation>
    </message>
    <message>
        <source>Create %1: %2.</source>
        <translation>%1 anlegen: %2.</translation>
    </message>
    <message>
        <source>Open for writing %1: %2.</source>
        <translation>%1 zum Schreiben öffnen: %2.</translation>
    </message>
    <message>
        <source>Read the attributes of %1: %2.</source>
        <translation>Eigenschaften von %1 lesen: %2.</translation>
    </message>
    <message>
        <source>Set the permissions of %1: %2.</source>
        <translation>Rechte von %1 setzen: %2.</translation>
    </message>
    <message>
        <source>Read %1: %2.</source>
        <translation>%1 lesen: %2.</translation>
    </message>
    <message>
        <source>Write %1: %2.</source>
        <translation>%1 schreiben: %2.</translation>
    </message>
    <message>
        <source>Flush %1: %2.</source>
        <translation>%1 auf den Datenträger schreiben: %2.</translation>
    </message>
    <message>
        <source>Create a new file beside %1: %2.</source>
        <translation>Neue Datei neben %1 anlegen: %2.</translation>
    </message>
    <message>
        <source>Move the new file over %1: %2.</source>
        <translation>Neue Datei über %1 verschieben: %2.</translation>
    </message>
    <message>
        <source>Complete an interrupted save of %1: %2.</source>
        <translation>Unterbrochenes Speichern von %1 abschließen: %2.</translation>
    </message>
    <message>
        <source>Reserve room in place for %1: %2.</source>
        <translation>Platz zum Überschreiben von %1 reservieren: %2.</translation>
    </message>
    <message>
        <source>Write in place %1: %2.</source>
        <translation>%1 an Ort und Stelle überschreiben: %2.</translation>
    </message>
    <message>
        <source>Make or open the folder %1: %2.</source>
        <translation>Ordner %1 anlegen oder öffnen: %2.</translation>
    </message>
    <message>
        <source>Open the folder %1: %2.</source>
        <translation>Ordner %1 öffnen: %2.</translation>
    </message>
    <message>
        <source>Follow the links from %1: %2.</source>
        <translation>Verknüpfungen ab %1 folgen: %2.</translation>
    </message>
    <message>
        <source>Another save of this file is in progress.</source>
        <translation>Diese Datei wird gerade von einem anderen Vorgang gespeichert.</translation>
    </message>
</context>
<context>
    <name>LoadedFunctions</name>
    <message>
        <source>Plenora: the font configuration&apos;s function %1 is missing; the layout&apos;s faces serve.</source>
        <translation>Plenora: Die Funktion %1 der Schriftkonfiguration fehlt; die Schriften des Layouts werden verwendet.</translation>
    </message>
    <message>
        <source>Plenora: the X server&apos;s function %1 is missing; the window draws the drag outline itself.</source>
        <translation>Plenora: Die Funktion %1 des X-Servers fehlt; das Fenster zeichnet den Ziehrahmen selbst.</translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <source>%1 (%2)</source>
        <comment>a button&apos;s tooltip: what it does, then its keys</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>%1 is not set</source>
        <translation>%1 ist nicht gesetzt</translation>
    </message>
    <message>
        <source>%1 does not answer</source>
        <translation>%1 reagiert nicht</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>Plenora needs an X11 or Wayland display and found none (%1, %2, %3).</source>
        <translation>Plenora braucht eine X11- oder Wayland-Anzeige und hat keine gefunden (%1, %2, %3).</translation>
    </message>
    <message>
        <source>Plenora cannot start: the display of %1 does not answer.</source>
        <translation>Plenora kann nicht starten: Die Anzeige reagiert nicht (%1).</translation>
    </message>
    <message>
        <source>Plenora cannot start on %1: %2.</source>
        <translation>Plenora kann nicht starten (%1): %2.</translation>
    </message>
    <message>
        <source>the Qt platform &quot;%1&quot; (%2)</source>
        <translation>Qt-Plattform „%1“ (%2)</translation>
    </message>
    <message>
        <source>the Qt platform that %1 names (%2, %3)</source>
        <translation>von %1 genannte Qt-Plattform (%2, %3)</translation>
    </message>
</context>
<context>
    <name>plenora::AboutPanel</name>
    <message>
        <source>About Plenora</source>
        <translation>Über Plenora</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Freeware</translation>
    </message>
    <message>
        <source>Image and Relative Weights courtesy of NASA</source>
        <translation>Bild und relative Gewichte mit freundlicher Genehmigung der NASA</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page</source>
        <translation>Öffnet die Website des Herstellers</translation>
    </message>
    <message>
        <source>Software Studio</source>
        <translation>Softwarestudio</translation>
    </message>
    <message>
        <source>Copyright © Kestrova.
All rights reserved.</source>
        <translation>Copyright © Kestrova.
Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>%1 %2. %3. %4 %5.</source>
        <comment>spoken: the maker, the studio, freeware, the copyright (ending in its own full stop), the credits</comment>
        <translation>%1 %2. %3. %4 %5.</translation>
    </message>
</context>
<context>
    <name>plenora::AdjustPanel</name>
    <message>
        <source>Specify the relative weights for each solar system object.</source>
        <translation>Relatives Gewicht für jeden Himmelskörper angeben.</translation>
    </message>
    <message>
        <source>%1 relative weight</source>
        <translation>%1: relatives Gewicht</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset the relative weights to their defaults</source>
        <translation>Relative Gewichte auf die Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Relative weights reset to the defaults</source>
        <translation>Relative Gewichte auf die Standardwerte zurückgesetzt</translation>
    </message>
</context>
<context>
    <name>plenora::DiagonalSpinButton</name>
    <message>
        <source>Step up</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Verringern</translation>
    </message>
    <message>
        <source>Raises the weight by one step</source>
        <translation>Erhöht das Gewicht um einen Schritt</translation>
    </message>
    <message>
        <source>Lowers the weight by one step</source>
        <translation>Verringert das Gewicht um einen Schritt</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Upper left half steps up, lower right half steps down</source>
        <translation>Obere linke Hälfte erhöht, untere rechte Hälfte verringert</translation>
    </message>
</context>
<context>
    <name>plenora::MainWindow</name>
    <message>
        <source>Change the weight in any solar system object&apos;s weight control 
to calculate what that weight would be on the other objects.</source>
        <translation>Ändern Sie das Gewicht bei einem Himmelskörper:
die anderen Felder zeigen, was es dort wiegen würde.</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Adjust the relative weights</source>
        <translation>Relative Gewichte anpassen</translation>
    </message>
    <message>
        <source>About Plenora</source>
        <translation>Über Plenora</translation>
    </message>
    <message>
        <source>Exit Plenora</source>
        <translation>Plenora beenden</translation>
    </message>
    <message>
        <source>%1. Adjust the relative weights: %2, then reset them to their defaults: %3. About Plenora: %4.</source>
        <translation>%1. Relative Gewichte anpassen: %2, dann auf die Standardwerte zurücksetzen: %3. Über Plenora: %4.</translation>
    </message>
    <message>
        <source>%1 weight</source>
        <translation>%1: Gewicht</translation>
    </message>
</context>
<context>
    <name>plenora::Page</name>
    <message>
        <source>Open settings file…</source>
        <translation>Einstellungsdatei öffnen…</translation>
    </message>
    <message>
        <source>Save settings file…</source>
        <translation>Einstellungsdatei speichern…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
</TS>
