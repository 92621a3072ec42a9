<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Bodies</name>
    <message>
        <source>Sun</source>
        <translation>Sole</translation>
    </message>
    <message>
        <source>Sun:</source>
        <translation>Sole:</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>Mercury:</source>
        <translation>Mercurio:</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venere</translation>
    </message>
    <message>
        <source>Venus:</source>
        <translation>Venere:</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>Earth:</source>
        <translation>Terra:</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Moon:</source>
        <translation>Luna:</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>Mars:</source>
        <translation>Marte:</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Giove</translation>
    </message>
    <message>
        <source>Jupiter:</source>
        <translation>Giove:</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>Saturn:</source>
        <translation>Saturno:</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Urano</translation>
    </message>
    <message>
        <source>Uranus:</source>
        <translation>Urano:</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Nettuno</translation>
    </message>
    <message>
        <source>Neptune:</source>
        <translation>Nettuno:</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Plutone</translation>
    </message>
    <message>
        <source>Pluto:</source>
        <translation>Plutone:</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» non è un numero in virgola mobile valido.</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Divisione per zero in virgola mobile.</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operazione in virgola mobile non valida.</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Overflow in virgola mobile.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1.</translation>
    </message>
    <message>
        <source>Lock %1: %2.</source>
        <translation>Bloccare %1: %2.</translation>
    </message>
    <message>
        <source>Create %1: %2.</source>
        <translation>Creare %1: %2.</translation>
    </message>
    <message>
        <source>Open for writing %1: %2.</source>
        <translation>Aprire %1 in scrittura: %2.</translation>
    </message>
    <message>
        <source>Read the attributes of %1: %2.</source>
        <translation>Leggere gli attributi di %1: %2.</translation>
    </message>
    <message>
        <source>Set the permissions of %1: %2.</source>
        <translation>Impostare i permessi di %1: %2.</translation>
    </message>
    <message>
        <source>Read %1: %2.</source>
        <translation>Leggere %1: %2.</translation>
    </message>
    <message>
        <source>Write %1: %2.</source>
        <translation>Scrivere %1: %2.</translation>
    </message>
    <message>
        <source>Flush %1: %2.</source>
        <translation>Scrivere %1 sul disco: %2.</translation>
    </message>
    <message>
        <source>Create a new file beside %1: %2.</source>
        <translation>Creare un nuovo file accanto a %1: %2.</translation>
    </message>
    <message>
        <source>Move the new file over %1: %2.</source>
        <translation>Spostare il nuovo file su %1: %2.</translation>
    </message>
    <message>
        <source>Complete an interrupted save of %1: %2.</source>
        <translation>Completare un salvataggio interrotto di %1: %2.</translation>
    </message>
    <message>
        <source>Reserve room in place for %1: %2.</source>
        <translation>Riservare spazio per riscrivere %1: %2.</translation>
    </message>
    <message>
        <source>Write in place %1: %2.</source>
        <translation>Riscrivere %1 sul posto: %2.</translation>
    </message>
    <message>
        <source>Make or open the folder %1: %2.</source>
        <translation>Creare o aprire la cartella %1: %2.</translation>
    </message>
    <message>
        <source>Open the folder %1: %2.</source>
        <translation>Aprire la cartella %1: %2.</translation>
    </message>
    <message>
        <source>Follow the links from %1: %2.</source>
        <translation>Seguire i collegamenti da %1: %2.</translation>
    </message>
    <message>
        <source>Another save of this file is in progress.</source>
        <translation>È in corso un altro salvataggio di questo file.</translation>
    </message>
</context>
<context>
    <name>LoadedFunctions</name>
    <message>
        <source>Plenora: the font configuration&apos;s function %1 is missing; the layout&apos;s faces serve.</source>
        <translation>Plenora: manca la funzione %1 della configurazione dei caratteri; si usano i caratteri del layout.</translation>
    </message>
    <message>
        <source>Plenora: the X server&apos;s function %1 is missing; the window draws the drag outline itself.</source>
        <translation>Plenora: manca la funzione %1 del server X; la finestra disegna da sé il contorno di trascinamento.</translation>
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
        <translation>%1 non è impostata</translation>
    </message>
    <message>
        <source>%1 does not answer</source>
        <translation>%1 non risponde</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 è vuota</translation>
    </message>
    <message>
        <source>Plenora needs an X11 or Wayland display and found none (%1, %2, %3).</source>
        <translation>Plenora ha bisogno di un display X11 o Wayland e non ne ha trovato nessuno (%1, %2, %3).</translation>
    </message>
    <message>
        <source>Plenora cannot start: the display of %1 does not answer.</source>
        <translation>Plenora non può avviarsi: il display non risponde (%1).</translation>
    </message>
    <message>
        <source>Plenora cannot start on %1: %2.</source>
        <translation>Plenora non può avviarsi (%1): %2.</translation>
    </message>
    <message>
        <source>the Qt platform &quot;%1&quot; (%2)</source>
        <translation>piattaforma Qt «%1» (%2)</translation>
    </message>
    <message>
        <source>the Qt platform that %1 names (%2, %3)</source>
        <translation>piattaforma Qt indicata da %1 (%2, %3)</translation>
    </message>
</context>
<context>
    <name>plenora::AboutPanel</name>
    <message>
        <source>About Plenora</source>
        <translation>Informazioni su Plenora</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Gratuito</translation>
    </message>
    <message>
        <source>Image and Relative Weights courtesy of NASA</source>
        <translation>Immagine e pesi relativi per gentile concessione della NASA</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page</source>
        <translation>Apre il sito web del produttore</translation>
    </message>
    <message>
        <source>Software Studio</source>
        <translation>Studio software</translation>
    </message>
    <message>
        <source>Copyright © Kestrova.
All rights reserved.</source>
        <translation>Copyright © Kestrova.
Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>%1 %2. %3. %4 %5.</source>
        <comment>spoken: the maker, the studio, freeware, the copyright (ending in its own full stop), the credits</comment>
        <translation>%2 %1. %3. %4 %5.</translation>
    </message>
</context>
<context>
    <name>plenora::AdjustPanel</name>
    <message>
        <source>Specify the relative weights for each solar system object.</source>
        <translation>Indica il peso relativo di ogni corpo celeste.</translation>
    </message>
    <message>
        <source>%1 relative weight</source>
        <translation>%1: peso relativo</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>ripristina</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset the relative weights to their defaults</source>
        <translation>Ripristina i pesi relativi predefiniti</translation>
    </message>
    <message>
        <source>Relative weights reset to the defaults</source>
        <translation>Pesi relativi ripristinati ai valori predefiniti</translation>
    </message>
</context>
<context>
    <name>plenora::DiagonalSpinButton</name>
    <message>
        <source>Step up</source>
        <translation>Aumenta</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Diminuisci</translation>
    </message>
    <message>
        <source>Raises the weight by one step</source>
        <translation>Aumenta il peso di un passo</translation>
    </message>
    <message>
        <source>Lowers the weight by one step</source>
        <translation>Diminuisce il peso di un passo</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Upper left half steps up, lower right half steps down</source>
        <translation>La metà in alto a sinistra aumenta, quella in basso a destra diminuisce</translation>
    </message>
</context>
<context>
    <name>plenora::MainWindow</name>
    <message>
        <source>Change the weight in any solar system object&apos;s weight control 
to calculate what that weight would be on the other objects.</source>
        <translation>Cambia il peso sotto un corpo celeste per vedere
quanto peserebbe sugli altri.</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Regola</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Adjust the relative weights</source>
        <translation>Regola i pesi relativi</translation>
    </message>
    <message>
        <source>About Plenora</source>
        <translation>Informazioni su Plenora</translation>
    </message>
    <message>
        <source>Exit Plenora</source>
        <translation>Esci da Plenora</translation>
    </message>
    <message>
        <source>%1. Adjust the relative weights: %2, then reset them to their defaults: %3. About Plenora: %4.</source>
        <translation>%1. Regola i pesi relativi: %2, poi ripristina i valori predefiniti: %3. Informazioni su Plenora: %4.</translation>
    </message>
    <message>
        <source>%1 weight</source>
        <translation>%1: peso</translation>
    </message>
</context>
<context>
    <name>plenora::Page</name>
    <message>
        <source>Open settings file…</source>
        <translation>Apri il file delle impostazioni…</translation>
    </message>
    <message>
        <source>Save settings file…</source>
        <translation>Salva il file delle impostazioni…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
</context>
</TS>
