<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Bodies</name>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Sun:</source>
        <translation>Sol:</translation>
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
        <translation>Venus</translation>
    </message>
    <message>
        <source>Venus:</source>
        <translation>Venus:</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>Earth:</source>
        <translation>Tierra:</translation>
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
        <translation>Júpiter</translation>
    </message>
    <message>
        <source>Jupiter:</source>
        <translation>Júpiter:</translation>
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
        <translation>Neptuno</translation>
    </message>
    <message>
        <source>Neptune:</source>
        <translation>Neptuno:</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Plutón</translation>
    </message>
    <message>
        <source>Pluto:</source>
        <translation>Plutón:</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» no es un número de coma flotante válido.</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>División por cero en coma flotante.</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operación de coma flotante no válida.</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Desbordamiento de coma flotante.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1.</translation>
    </message>
    <message>
        <source>Lock %1: %2.</source>
        <translation>Bloquear %1: %2.</translation>
    </message>
    <message>
        <source>Create %1: %2.</source>
        <translation>Crear %1: %2.</translation>
    </message>
    <message>
        <source>Open for writing %1: %2.</source>
        <translation>Abrir %1 para escribir: %2.</translation>
    </message>
    <message>
        <source>Read the attributes of %1: %2.</source>
        <translation>Leer los atributos de %1: %2.</translation>
    </message>
    <message>
        <source>Set the permissions of %1: %2.</source>
        <translation>Establecer los permisos de %1: %2.</translation>
    </message>
    <message>
        <source>Read %1: %2.</source>
        <translation>Leer %1: %2.</translation>
    </message>
    <message>
        <source>Write %1: %2.</source>
        <translation>Escribir %1: %2.</translation>
    </message>
    <message>
        <source>Flush %1: %2.</source>
        <translation>Escribir %1 en el disco: %2.</translation>
    </message>
    <message>
        <source>Create a new file beside %1: %2.</source>
        <translation>Crear un archivo nuevo junto a %1: %2.</translation>
    </message>
    <message>
        <source>Move the new file over %1: %2.</source>
        <translation>Mover el archivo nuevo sobre %1: %2.</translation>
    </message>
    <message>
        <source>Complete an interrupted save of %1: %2.</source>
        <translation>Completar un guardado interrumpido de %1: %2.</translation>
    </message>
    <message>
        <source>Reserve room in place for %1: %2.</source>
        <translation>Reservar espacio para reescribir %1: %2.</translation>
    </message>
    <message>
        <source>Write in place %1: %2.</source>
        <translation>Reescribir %1 en su sitio: %2.</translation>
    </message>
    <message>
        <source>Make or open the folder %1: %2.</source>
        <translation>Crear o abrir la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>Open the folder %1: %2.</source>
        <translation>Abrir la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>Follow the links from %1: %2.</source>
        <translation>Seguir los enlaces desde %1: %2.</translation>
    </message>
    <message>
        <source>Another save of this file is in progress.</source>
        <translation>Ya hay otro guardado de este archivo en curso.</translation>
    </message>
</context>
<context>
    <name>LoadedFunctions</name>
    <message>
        <source>Plenora: the font configuration&apos;s function %1 is missing; the layout&apos;s faces serve.</source>
        <translation>Plenora: falta la función %1 de la configuración de fuentes; se usan las fuentes del diseño.</translation>
    </message>
    <message>
        <source>Plenora: the X server&apos;s function %1 is missing; the window draws the drag outline itself.</source>
        <translation>Plenora: falta la función %1 del servidor X; la ventana dibuja ella misma el contorno de arrastre.</translation>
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
        <translation>%1 no está definida</translation>
    </message>
    <message>
        <source>%1 does not answer</source>
        <translation>%1 no responde</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 está vacía</translation>
    </message>
    <message>
        <source>Plenora needs an X11 or Wayland display and found none (%1, %2, %3).</source>
        <translation>Plenora necesita una pantalla X11 o Wayland y no ha encontrado ninguna (%1, %2, %3).</translation>
    </message>
    <message>
        <source>Plenora cannot start: the display of %1 does not answer.</source>
        <translation>Plenora no puede iniciarse: la pantalla de %1 no responde.</translation>
    </message>
    <message>
        <source>Plenora cannot start on %1: %2.</source>
        <translation>Plenora no puede iniciarse en %1: %2.</translation>
    </message>
    <message>
        <source>the Qt platform &quot;%1&quot; (%2)</source>
        <translation>la plataforma Qt «%1» (%2)</translation>
    </message>
    <message>
        <source>the Qt platform that %1 names (%2, %3)</source>
        <translation>la plataforma Qt que indica %1 (%2, %3)</translation>
    </message>
</context>
<context>
    <name>plenora::AboutPanel</name>
    <message>
        <source>About Plenora</source>
        <translation>Acerca de Plenora</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Gratuito</translation>
    </message>
    <message>
        <source>Image and Relative Weights courtesy of NASA</source>
        <translation>Imagen y pesos relativos por cortesía de la NASA</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page</source>
        <translation>Abre la página web del creador</translation>
    </message>
    <message>
        <source>Software Studio</source>
        <translation>Estudio de software</translation>
    </message>
    <message>
        <source>Copyright © Kestrova.
All rights reserved.</source>
        <translation>Copyright © Kestrova.
Todos los derechos reservados.</translation>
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
        <translation>Indica el peso relativo de cada astro.</translation>
    </message>
    <message>
        <source>%1 relative weight</source>
        <translation>%1: peso relativo</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>restaurar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset the relative weights to their defaults</source>
        <translation>Restaurar los pesos relativos predeterminados</translation>
    </message>
    <message>
        <source>Relative weights reset to the defaults</source>
        <translation>Pesos relativos restaurados a los predeterminados</translation>
    </message>
</context>
<context>
    <name>plenora::DiagonalSpinButton</name>
    <message>
        <source>Step up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Raises the weight by one step</source>
        <translation>Sube el peso un paso</translation>
    </message>
    <message>
        <source>Lowers the weight by one step</source>
        <translation>Baja el peso un paso</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Upper left half steps up, lower right half steps down</source>
        <translation>La mitad de arriba a la izquierda sube, la de abajo a la derecha baja</translation>
    </message>
</context>
<context>
    <name>plenora::MainWindow</name>
    <message>
        <source>Change the weight in any solar system object&apos;s weight control 
to calculate what that weight would be on the other objects.</source>
        <translation>Cambia el peso bajo cualquier astro para ver
cuánto pesaría en los demás.</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Adjust the relative weights</source>
        <translation>Ajustar los pesos relativos</translation>
    </message>
    <message>
        <source>About Plenora</source>
        <translation>Acerca de Plenora</translation>
    </message>
    <message>
        <source>Exit Plenora</source>
        <translation>Salir de Plenora</translation>
    </message>
    <message>
        <source>%1. Adjust the relative weights: %2, then reset them to their defaults: %3. About Plenora: %4.</source>
        <translation>%1. Ajustar los pesos relativos: %2, y después restaurar los predeterminados: %3. Acerca de Plenora: %4.</translation>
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
        <translation>Abrir archivo de configuración…</translation>
    </message>
    <message>
        <source>Save settings file…</source>
        <translation>Guardar archivo de configuración…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
</TS>
