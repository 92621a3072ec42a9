<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Bodies</name>
    <message>
        <source>Sun</source>
        <translation>Солнце</translation>
    </message>
    <message>
        <source>Sun:</source>
        <translation>Солнце:</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Меркурий</translation>
    </message>
    <message>
        <source>Mercury:</source>
        <translation>Меркурий:</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Венера</translation>
    </message>
    <message>
        <source>Venus:</source>
        <translation>Венера:</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Земля</translation>
    </message>
    <message>
        <source>Earth:</source>
        <translation>Земля:</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Луна</translation>
    </message>
    <message>
        <source>Moon:</source>
        <translation>Луна:</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Марс</translation>
    </message>
    <message>
        <source>Mars:</source>
        <translation>Марс:</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Юпитер</translation>
    </message>
    <message>
        <source>Jupiter:</source>
        <translation>Юпитер:</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Сатурн</translation>
    </message>
    <message>
        <source>Saturn:</source>
        <translation>Сатурн:</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Уран</translation>
    </message>
    <message>
        <source>Uranus:</source>
        <translation>Уран:</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Нептун</translation>
    </message>
    <message>
        <source>Neptune:</source>
        <translation>Нептун:</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Плутон</translation>
    </message>
    <message>
        <source>Pluto:</source>
        <translation>Плутон:</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» — недопустимое число с плавающей точкой.</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Деление на ноль в вычислениях с плавающей точкой.</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Недопустимая операция с плавающей точкой.</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Переполнение в вычислениях с плавающей точкой.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1.</translation>
    </message>
    <message>
        <source>Lock %1: %2.</source>
        <translation>Не удалось заблокировать %1: %2.</translation>
    </message>
    <message>
        <source>Create %1: %2.</source>
        <translation>Не удалось создать %1: %2.</translation>
    </message>
    <message>
        <source>Open for writing %1: %2.</source>
        <translation>Не удалось открыть %1 для записи: %2.</translation>
    </message>
    <message>
        <source>Read the attributes of %1: %2.</source>
        <translation>Не удалось прочитать атрибуты %1: %2.</translation>
    </message>
    <message>
        <source>Set the permissions of %1: %2.</source>
        <translation>Не удалось задать права доступа к %1: %2.</translation>
    </message>
    <message>
        <source>Read %1: %2.</source>
        <translation>Не удалось прочитать %1: %2.</translation>
    </message>
    <message>
        <source>Write %1: %2.</source>
        <translation>Не удалось записать %1: %2.</translation>
    </message>
    <message>
        <source>Flush %1: %2.</source>
        <translation>Не удалось сбросить %1 на диск: %2.</translation>
    </message>
    <message>
        <source>Create a new file beside %1: %2.</source>
        <translation>Не удалось создать новый файл рядом с %1: %2.</translation>
    </message>
    <message>
        <source>Move the new file over %1: %2.</source>
        <translation>Не удалось переместить новый файл на место %1: %2.</translation>
    </message>
    <message>
        <source>Complete an interrupted save of %1: %2.</source>
        <translation>Не удалось завершить прерванное сохранение %1: %2.</translation>
    </message>
    <message>
        <source>Reserve room in place for %1: %2.</source>
        <translation>Не удалось выделить место для перезаписи %1: %2.</translation>
    </message>
    <message>
        <source>Write in place %1: %2.</source>
        <translation>Не удалось перезаписать %1 на месте: %2.</translation>
    </message>
    <message>
        <source>Make or open the folder %1: %2.</source>
        <translation>Не удалось создать или открыть папку %1: %2.</translation>
    </message>
    <message>
        <source>Open the folder %1: %2.</source>
        <translation>Не удалось открыть папку %1: %2.</translation>
    </message>
    <message>
        <source>Follow the links from %1: %2.</source>
        <translation>Не удалось пройти по ссылкам от %1: %2.</translation>
    </message>
    <message>
        <source>Another save of this file is in progress.</source>
        <translation>Этот файл уже сохраняет другой процесс.</translation>
    </message>
</context>
<context>
    <name>LoadedFunctions</name>
    <message>
        <source>Plenora: the font configuration&apos;s function %1 is missing; the layout&apos;s faces serve.</source>
        <translation>Plenora: функция %1 настройки шрифтов отсутствует; используются шрифты макета.</translation>
    </message>
    <message>
        <source>Plenora: the X server&apos;s function %1 is missing; the window draws the drag outline itself.</source>
        <translation>Plenora: функция %1 X-сервера отсутствует; окно само рисует рамку перетаскивания.</translation>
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
        <translation>%1 не задана</translation>
    </message>
    <message>
        <source>%1 does not answer</source>
        <translation>%1 не отвечает</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 пуста</translation>
    </message>
    <message>
        <source>Plenora needs an X11 or Wayland display and found none (%1, %2, %3).</source>
        <translation>Plenora нужен дисплей X11 или Wayland, но ни одного не найдено (%1, %2, %3).</translation>
    </message>
    <message>
        <source>Plenora cannot start: the display of %1 does not answer.</source>
        <translation>Plenora не может запуститься: дисплей не отвечает (%1).</translation>
    </message>
    <message>
        <source>Plenora cannot start on %1: %2.</source>
        <translation>Plenora не может запуститься (%1): %2.</translation>
    </message>
    <message>
        <source>the Qt platform &quot;%1&quot; (%2)</source>
        <translation>платформа Qt «%1» (%2)</translation>
    </message>
    <message>
        <source>the Qt platform that %1 names (%2, %3)</source>
        <translation>платформа Qt, указанная в %1 (%2, %3)</translation>
    </message>
</context>
<context>
    <name>plenora::AboutPanel</name>
    <message>
        <source>About Plenora</source>
        <translation>О программе Plenora</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Бесплатно</translation>
    </message>
    <message>
        <source>Image and Relative Weights courtesy of NASA</source>
        <translation>Изображение и относительные веса предоставлены НАСА</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page</source>
        <translation>Открывает сайт разработчика</translation>
    </message>
    <message>
        <source>Software Studio</source>
        <translation>Студия программ</translation>
    </message>
    <message>
        <source>Copyright © Kestrova.
All rights reserved.</source>
        <translation>Copyright © Kestrova.
Все права защищены.</translation>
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
        <translation>Укажите относительный вес каждого небесного тела.</translation>
    </message>
    <message>
        <source>%1 relative weight</source>
        <translation>%1: относительный вес</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>сброс</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Reset the relative weights to their defaults</source>
        <translation>Сбросить относительные веса до значений по умолчанию</translation>
    </message>
    <message>
        <source>Relative weights reset to the defaults</source>
        <translation>Относительные веса сброшены до значений по умолчанию</translation>
    </message>
</context>
<context>
    <name>plenora::DiagonalSpinButton</name>
    <message>
        <source>Step up</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Raises the weight by one step</source>
        <translation>Увеличивает вес на один шаг</translation>
    </message>
    <message>
        <source>Lowers the weight by one step</source>
        <translation>Уменьшает вес на один шаг</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Upper left half steps up, lower right half steps down</source>
        <translation>Верхняя левая половина увеличивает, нижняя правая уменьшает</translation>
    </message>
</context>
<context>
    <name>plenora::MainWindow</name>
    <message>
        <source>Change the weight in any solar system object&apos;s weight control 
to calculate what that weight would be on the other objects.</source>
        <translation>Измените вес под любым небесным телом — и увидите,
сколько это весило бы на других.</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Adjust the relative weights</source>
        <translation>Настроить относительные веса</translation>
    </message>
    <message>
        <source>About Plenora</source>
        <translation>О программе Plenora</translation>
    </message>
    <message>
        <source>Exit Plenora</source>
        <translation>Выйти из Plenora</translation>
    </message>
    <message>
        <source>%1. Adjust the relative weights: %2, then reset them to their defaults: %3. About Plenora: %4.</source>
        <translation>%1. Настроить относительные веса: %2, затем сбросить их до значений по умолчанию: %3. О программе Plenora: %4.</translation>
    </message>
    <message>
        <source>%1 weight</source>
        <translation>%1: вес</translation>
    </message>
</context>
<context>
    <name>plenora::Page</name>
    <message>
        <source>Open settings file…</source>
        <translation>Открыть файл настроек…</translation>
    </message>
    <message>
        <source>Save settings file…</source>
        <translation>Сохранить файл настроек…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
</context>
</TS>
