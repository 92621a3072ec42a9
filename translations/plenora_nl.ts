<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Bodies</name>
    <message>
        <source>Sun</source>
        <translation>Zon</translation>
    </message>
    <message>
        <source>Sun:</source>
        <translation>Zon:</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurius</translation>
    </message>
    <message>
        <source>Mercury:</source>
        <translation>Mercurius:</translation>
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
        <translation>Aarde</translation>
    </message>
    <message>
        <source>Earth:</source>
        <translation>Aarde:</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Maan</translation>
    </message>
    <message>
        <source>Moon:</source>
        <translation>Maan:</translation>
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
        <translation>Saturnus</translation>
    </message>
    <message>
        <source>Saturn:</source>
        <translation>Saturnus:</translation>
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
        <translation>Neptunus</translation>
    </message>
    <message>
        <source>Neptune:</source>
        <translation>Neptunus:</translation>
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
        <translation>‘%1’ is geen geldig drijvendekommagetal.</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Deling door nul bij drijvende komma.</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ongeldige bewerking met drijvende komma.</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Overloop bij drijvende komma.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1.</translation>
    </message>
    <message>
        <source>Lock %1: %2.</source>
        <translation>%1 vergrendelen: %2.</translation>
    </message>
    <message>
        <source>Create %1: %2.</source>
        <translation>%1 aanmaken: %2.</translation>
    </message>
    <message>
        <source>Open for writing %1: %2.</source>
        <translation>%1 openen om te schrijven: %2.</translation>
    </message>
    <message>
        <source>Read the attributes of %1: %2.</source>
        <translation>Eigenschappen van %1 lezen: %2.</translation>
    </message>
    <message>
        <source>Set the permissions of %1: %2.</source>
        <translation>Rechten van %1 instellen: %2.</translation>
    </message>
    <message>
        <source>Read %1: %2.</source>
        <translation>%1 lezen: %2.</translation>
    </message>
    <message>
        <source>Write %1: %2.</source>
        <translation>%1 schrijven: %2.</translation>
    </message>
    <message>
        <source>Flush %1: %2.</source>
        <translation>%1 naar de schijf schrijven: %2.</translation>
    </message>
    <message>
        <source>Create a new file beside %1: %2.</source>
        <translation>Nieuw bestand naast %1 aanmaken: %2.</translation>
    </message>
    <message>
        <source>Move the new file over %1: %2.</source>
        <translation>Nieuw bestand over %1 verplaatsen: %2.</translation>
    </message>
    <message>
        <source>Complete an interrupted save of %1: %2.</source>
        <translation>Onderbroken opslaan van %1 afmaken: %2.</translation>
    </message>
    <message>
        <source>Reserve room in place for %1: %2.</source>
        <translation>Ruimte reserveren om %1 te herschrijven: %2.</translation>
    </message>
    <message>
        <source>Write in place %1: %2.</source>
        <translation>%1 ter plekke herschrijven: %2.</translation>
    </message>
    <message>
        <source>Make or open the folder %1: %2.</source>
        <translation>Map %1 aanmaken of openen: %2.</translation>
    </message>
    <message>
        <source>Open the folder %1: %2.</source>
        <translation>Map %1 openen: %2.</translation>
    </message>
    <message>
        <source>Follow the links from %1: %2.</source>
        <translation>Koppelingen vanaf %1 volgen: %2.</translation>
    </message>
    <message>
        <source>Another save of this file is in progress.</source>
        <translation>Dit bestand wordt op dit moment al door een ander proces opgeslagen.</translation>
    </message>
</context>
<context>
    <name>LoadedFunctions</name>
    <message>
        <source>Plenora: the font configuration&apos;s function %1 is missing; the layout&apos;s faces serve.</source>
        <translation>Plenora: de functie %1 van de lettertypeconfiguratie ontbreekt; de lettertypen van de opmaak worden gebruikt.</translation>
    </message>
    <message>
        <source>Plenora: the X server&apos;s function %1 is missing; the window draws the drag outline itself.</source>
        <translation>Plenora: de functie %1 van de X-server ontbreekt; het venster tekent de sleepomtrek zelf.</translation>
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
        <translation>%1 is niet ingesteld</translation>
    </message>
    <message>
        <source>%1 does not answer</source>
        <translation>%1 reageert niet</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 is leeg</translation>
    </message>
    <message>
        <source>Plenora needs an X11 or Wayland display and found none (%1, %2, %3).</source>
        <translation>Plenora heeft een X11- of Wayland-scherm nodig en vond er geen (%1, %2, %3).</translation>
    </message>
    <message>
        <source>Plenora cannot start: the display of %1 does not answer.</source>
        <translation>Plenora kan niet starten: het scherm van %1 reageert niet.</translation>
    </message>
    <message>
        <source>Plenora cannot start on %1: %2.</source>
        <translation>Plenora kan niet starten op %1: %2.</translation>
    </message>
    <message>
        <source>the Qt platform &quot;%1&quot; (%2)</source>
        <translation>het Qt-platform ‘%1’ (%2)</translation>
    </message>
    <message>
        <source>the Qt platform that %1 names (%2, %3)</source>
        <translation>het Qt-platform dat %1 noemt (%2, %3)</translation>
    </message>
</context>
<context>
    <name>plenora::AboutPanel</name>
    <message>
        <source>About Plenora</source>
        <translation>Over Plenora</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Freeware</translation>
    </message>
    <message>
        <source>Image and Relative Weights courtesy of NASA</source>
        <translation>Afbeelding en relatieve gewichten met dank aan NASA</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page</source>
        <translation>Opent de website van de maker</translation>
    </message>
    <message>
        <source>Software Studio</source>
        <translation>Softwarestudio</translation>
    </message>
    <message>
        <source>Copyright © Kestrova.
All rights reserved.</source>
        <translation>Copyright © Kestrova.
Alle rechten voorbehouden.</translation>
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
        <translation>Geef het relatieve gewicht van elk hemellichaam op.</translation>
    </message>
    <message>
        <source>%1 relative weight</source>
        <translation>%1: relatief gewicht</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>herstel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset the relative weights to their defaults</source>
        <translation>Relatieve gewichten terugzetten naar de standaardwaarden</translation>
    </message>
    <message>
        <source>Relative weights reset to the defaults</source>
        <translation>Relatieve gewichten teruggezet naar de standaardwaarden</translation>
    </message>
</context>
<context>
    <name>plenora::DiagonalSpinButton</name>
    <message>
        <source>Step up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Raises the weight by one step</source>
        <translation>Verhoogt het gewicht met één stap</translation>
    </message>
    <message>
        <source>Lowers the weight by one step</source>
        <translation>Verlaagt het gewicht met één stap</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Stap</translation>
    </message>
    <message>
        <source>Upper left half steps up, lower right half steps down</source>
        <translation>Linkerbovenhelft verhoogt, rechteronderhelft verlaagt</translation>
    </message>
</context>
<context>
    <name>plenora::MainWindow</name>
    <message>
        <source>Change the weight in any solar system object&apos;s weight control 
to calculate what that weight would be on the other objects.</source>
        <translation>Verander het gewicht onder een hemellichaam en zie
hoeveel het op de andere zou wegen.</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Wijzig</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Adjust the relative weights</source>
        <translation>Relatieve gewichten aanpassen</translation>
    </message>
    <message>
        <source>About Plenora</source>
        <translation>Over Plenora</translation>
    </message>
    <message>
        <source>Exit Plenora</source>
        <translation>Plenora sluiten</translation>
    </message>
    <message>
        <source>%1. Adjust the relative weights: %2, then reset them to their defaults: %3. About Plenora: %4.</source>
        <translation>%1. Relatieve gewichten aanpassen: %2, daarna terugzetten naar de standaardwaarden: %3. Over Plenora: %4.</translation>
    </message>
    <message>
        <source>%1 weight</source>
        <translation>%1: gewicht</translation>
    </message>
</context>
<context>
    <name>plenora::Page</name>
    <message>
        <source>Open settings file…</source>
        <translation>Instellingenbestand openen…</translation>
    </message>
    <message>
        <source>Save settings file…</source>
        <translation>Instellingenbestand opslaan…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
</context>
</TS>
