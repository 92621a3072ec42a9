<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Bodies</name>
    <message>
        <source>Sun</source>
        <translation>Słońce</translation>
    </message>
    <message>
        <source>Sun:</source>
        <translation>Słońce:</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkury</translation>
    </message>
    <message>
        <source>Mercury:</source>
        <translation>Merkury:</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Wenus</translation>
    </message>
    <message>
        <source>Venus:</source>
        <translation>Wenus:</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Ziemia</translation>
    </message>
    <message>
        <source>Earth:</source>
        <translation>Ziemia:</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Księżyc</translation>
    </message>
    <message>
        <source>Moon:</source>
        <translation>Księżyc:</translation>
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
        <translation>Jowisz</translation>
    </message>
    <message>
        <source>Jupiter:</source>
        <translation>Jowisz:</translation>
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
        <translation>Uran</translation>
    </message>
    <message>
        <source>Uranus:</source>
        <translation>Uran:</translation>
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
        <translation>Pluton</translation>
    </message>
    <message>
        <source>Pluto:</source>
        <translation>Pluton:</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1” nie jest prawidłową liczbą zmiennoprzecinkową.</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Dzielenie zmiennoprzecinkowe przez zero.</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Nieprawidłowa operacja zmiennoprzecinkowa.</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Przepełnienie zmiennoprzecinkowe.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać pliku %1.</translation>
    </message>
    <message>
        <source>Lock %1: %2.</source>
        <translation>Blokowanie %1: %2.</translation>
    </message>
    <message>
        <source>Create %1: %2.</source>
        <translation>Tworzenie %1: %2.</translation>
    </message>
    <message>
        <source>Open for writing %1: %2.</source>
        <translation>Otwieranie %1 do zapisu: %2.</translation>
    </message>
    <message>
        <source>Read the attributes of %1: %2.</source>
        <translation>Odczyt atrybutów %1: %2.</translation>
    </message>
    <message>
        <source>Set the permissions of %1: %2.</source>
        <translation>Ustawianie uprawnień %1: %2.</translation>
    </message>
    <message>
        <source>Read %1: %2.</source>
        <translation>Odczyt %1: %2.</translation>
    </message>
    <message>
        <source>Write %1: %2.</source>
        <translation>Zapis %1: %2.</translation>
    </message>
    <message>
        <source>Flush %1: %2.</source>
        <translation>Zapis %1 na dysk: %2.</translation>
    </message>
    <message>
        <source>Create a new file beside %1: %2.</source>
        <translation>Tworzenie nowego pliku obok %1: %2.</translation>
    </message>
    <message>
        <source>Move the new file over %1: %2.</source>
        <translation>Przenoszenie nowego pliku na miejsce %1: %2.</translation>
    </message>
    <message>
        <source>Complete an interrupted save of %1: %2.</source>
        <translation>Kończenie przerwanego zapisu %1: %2.</translation>
    </message>
    <message>
        <source>Reserve room in place for %1: %2.</source>
        <translation>Rezerwowanie miejsca na ponowny zapis %1: %2.</translation>
    </message>
    <message>
        <source>Write in place %1: %2.</source>
        <translation>Ponowny zapis %1 w miejscu: %2.</translation>
    </message>
    <message>
        <source>Make or open the folder %1: %2.</source>
        <translation>Tworzenie lub otwieranie folderu %1: %2.</translation>
    </message>
    <message>
        <source>Open the folder %1: %2.</source>
        <translation>Otwieranie folderu %1: %2.</translation>
    </message>
    <message>
        <source>Follow the links from %1: %2.</source>
        <translation>Podążanie za dowiązaniami od %1: %2.</translation>
    </message>
    <message>
        <source>Another save of this file is in progress.</source>
        <translation>Trwa inny zapis tego pliku.</translation>
    </message>
</context>
<context>
    <name>LoadedFunctions</name>
    <message>
        <source>Plenora: the font configuration&apos;s function %1 is missing; the layout&apos;s faces serve.</source>
        <translation>Plenora: brak funkcji %1 konfiguracji czcionek; używane są czcionki układu.</translation>
    </message>
    <message>
        <source>Plenora: the X server&apos;s function %1 is missing; the window draws the drag outline itself.</source>
        <translation>Plenora: brak funkcji %1 serwera X; okno samo rysuje obrys przeciągania.</translation>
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
        <translation>%1 nie jest ustawiona</translation>
    </message>
    <message>
        <source>%1 does not answer</source>
        <translation>%1 nie odpowiada</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 jest pusta</translation>
    </message>
    <message>
        <source>Plenora needs an X11 or Wayland display and found none (%1, %2, %3).</source>
        <translation>Plenora potrzebuje ekranu X11 lub Wayland i nie znalazła żadnego (%1, %2, %3).</translation>
    </message>
    <message>
        <source>Plenora cannot start: the display of %1 does not answer.</source>
        <translation>Plenora nie może się uruchomić: ekran nie odpowiada (%1).</translation>
    </message>
    <message>
        <source>Plenora cannot start on %1: %2.</source>
        <translation>Plenora nie może się uruchomić (%1): %2.</translation>
    </message>
    <message>
        <source>the Qt platform &quot;%1&quot; (%2)</source>
        <translation>platforma Qt „%1” (%2)</translation>
    </message>
    <message>
        <source>the Qt platform that %1 names (%2, %3)</source>
        <translation>platforma Qt wskazana przez %1 (%2, %3)</translation>
    </message>
</context>
<context>
    <name>plenora::AboutPanel</name>
    <message>
        <source>About Plenora</source>
        <translation>O programie Plenora</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Za darmo</translation>
    </message>
    <message>
        <source>Image and Relative Weights courtesy of NASA</source>
        <translation>Obraz i wagi względne dzięki uprzejmości NASA</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page</source>
        <translation>Otwiera stronę internetową twórcy</translation>
    </message>
    <message>
        <source>Software Studio</source>
        <translation>Studio oprogramowania</translation>
    </message>
    <message>
        <source>Copyright © Kestrova.
All rights reserved.</source>
        <translation>Copyright © Kestrova.
Wszelkie prawa zastrzeżone.</translation>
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
        <translation>Podaj wagę względną każdego ciała niebieskiego.</translation>
    </message>
    <message>
        <source>%1 relative weight</source>
        <translation>%1: waga względna</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>domyślne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset the relative weights to their defaults</source>
        <translation>Przywróć domyślne wagi względne</translation>
    </message>
    <message>
        <source>Relative weights reset to the defaults</source>
        <translation>Przywrócono domyślne wagi względne</translation>
    </message>
</context>
<context>
    <name>plenora::DiagonalSpinButton</name>
    <message>
        <source>Step up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Raises the weight by one step</source>
        <translation>Zwiększa wagę o jeden krok</translation>
    </message>
    <message>
        <source>Lowers the weight by one step</source>
        <translation>Zmniejsza wagę o jeden krok</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Upper left half steps up, lower right half steps down</source>
        <translation>Lewa górna połowa zwiększa, prawa dolna zmniejsza</translation>
    </message>
</context>
<context>
    <name>plenora::MainWindow</name>
    <message>
        <source>Change the weight in any solar system object&apos;s weight control 
to calculate what that weight would be on the other objects.</source>
        <translation>Zmień wagę pod jednym z ciał niebieskich,
a zobaczysz, ile ważyłoby to na innych.</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Dostosuj</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Adjust the relative weights</source>
        <translation>Dostosuj wagi względne</translation>
    </message>
    <message>
        <source>About Plenora</source>
        <translation>O programie Plenora</translation>
    </message>
    <message>
        <source>Exit Plenora</source>
        <translation>Zakończ program Plenora</translation>
    </message>
    <message>
        <source>%1. Adjust the relative weights: %2, then reset them to their defaults: %3. About Plenora: %4.</source>
        <translation>%1. Dostosuj wagi względne: %2, potem przywróć domyślne: %3. O programie Plenora: %4.</translation>
    </message>
    <message>
        <source>%1 weight</source>
        <translation>%1: waga</translation>
    </message>
</context>
<context>
    <name>plenora::Page</name>
    <message>
        <source>Open settings file…</source>
        <translation>Otwórz plik ustawień…</translation>
    </message>
    <message>
        <source>Save settings file…</source>
        <translation>Zapisz plik ustawień…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
</context>
</TS>
