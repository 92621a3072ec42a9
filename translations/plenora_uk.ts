<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Bodies</name>
    <message>
        <source>Sun</source>
        <translation>Сонце</translation>
    </message>
    <message>
        <source>Sun:</source>
        <translation>Сонце:</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Меркурій</translation>
    </message>
    <message>
        <source>Mercury:</source>
        <translation>Меркурій:</translation>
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
        <translation>Місяць</translation>
    </message>
    <message>
        <source>Moon:</source>
        <translation>Місяць:</translation>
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
        <translation>Юпітер</translation>
    </message>
    <message>
        <source>Jupiter:</source>
        <translation>Юпітер:</translation>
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
        <translation>«%1» — неприпустиме число з рухомою комою.</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Ділення на нуль у числах з рухомою комою.</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Неприпустима операція з рухомою комою.</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Переповнення в числах з рухомою комою.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не вдається записати в %1.</translation>
    </message>
    <message>
        <source>Lock %1: %2.</source>
        <translation>Не вдалося заблокувати %1: %2.</translation>
    </message>
    <message>
        <source>Create %1: %2.</source>
        <translation>Не вдалося створити %1: %2.</translation>
    </message>
    <message>
        <source>Open for writing %1: %2.</source>
        <translation>Не вдалося відкрити %1 для запису: %2.</translation>
    </message>
    <message>
        <source>Read the attributes of %1: %2.</source>
        <translation>Не вдалося прочитати атрибути %1: %2.</translation>
    </message>
    <message>
        <source>Set the permissions of %1: %2.</source>
        <translation>Не вдалося встановити права доступу до %1: %2.</translation>
    </message>
    <message>
        <source>Read %1: %2.</source>
        <translation>Не вдалося прочитати %1: %2.</translation>
    </message>
    <message>
        <source>Write %1: %2.</source>
        <translation>Не вдалося записати %1: %2.</translation>
    </message>
    <message>
        <source>Flush %1: %2.</source>
        <translation>Не вдалося скинути %1 на диск: %2.</translation>
    </message>
    <message>
        <source>Create a new file beside %1: %2.</source>
        <translation>Не вдалося створити новий файл поруч із %1: %2.</translation>
    </message>
    <message>
        <source>Move the new file over %1: %2.</source>
        <translation>Не вдалося перемістити новий файл на місце %1: %2.</translation>
    </message>
    <message>
        <source>Complete an interrupted save of %1: %2.</source>
        <translation>Не вдалося завершити перерване збереження %1: %2.</translation>
    </message>
    <message>
        <source>Reserve room in place for %1: %2.</source>
        <translation>Не вдалося виділити місце для перезапису %1: %2.</translation>
    </message>
    <message>
        <source>Write in place %1: %2.</source>
        <translation>Не вдалося перезаписати %1 на місці: %2.</translation>
    </message>
    <message>
        <source>Make or open the folder %1: %2.</source>
        <translation>Не вдалося створити або відкрити теку %1: %2.</translation>
    </message>
    <message>
        <source>Open the folder %1: %2.</source>
        <translation>Не вдалося відкрити теку %1: %2.</translation>
    </message>
    <message>
        <source>Follow the links from %1: %2.</source>
        <translation>Не вдалося пройти за посиланнями від %1: %2.</translation>
    </message>
    <message>
        <source>Another save of this file is in progress.</source>
        <translation>Цей файл уже зберігає інший процес.</translation>
    </message>
</context>
<context>
    <name>LoadedFunctions</name>
    <message>
        <source>Plenora: the font configuration&apos;s function %1 is missing; the layout&apos;s faces serve.</source>
        <translation>Plenora: функція %1 налаштування шрифтів відсутня; використовуються шрифти макета.</translation>
    </message>
    <message>
        <source>Plenora: the X server&apos;s function %1 is missing; the window draws the drag outline itself.</source>
        <translation>Plenora: функція %1 X-сервера відсутня; вікно саме малює рамку перетягування.</translation>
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
        <translation>%1 не задано</translation>
    </message>
    <message>
        <source>%1 does not answer</source>
        <translation>%1 не відповідає</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 порожня</translation>
    </message>
    <message>
        <source>Plenora needs an X11 or Wayland display and found none (%1, %2, %3).</source>
        <translation>Plenora потрібен дисплей X11 або Wayland, але жодного не знайдено (%1, %2, %3).</translation>
    </message>
    <message>
        <source>Plenora cannot start: the display of %1 does not answer.</source>
        <translation>Plenora не може запуститися: дисплей не відповідає (%1).</translation>
    </message>
    <message>
        <source>Plenora cannot start on %1: %2.</source>
        <translation>Plenora не може запуститися (%1): %2.</translation>
    </message>
    <message>
        <source>the Qt platform &quot;%1&quot; (%2)</source>
        <translation>платформа Qt «%1» (%2)</translation>
    </message>
    <message>
        <source>the Qt platform that %1 names (%2, %3)</source>
        <translation>платформа Qt, вказана в %1 (%2, %3)</translation>
    </message>
</context>
<context>
    <name>plenora::AboutPanel</name>
    <message>
        <source>About Plenora</source>
        <translation>Про Plenora</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Безкоштовно</translation>
    </message>
    <message>
        <source>Image and Relative Weights courtesy of NASA</source>
        <translation>Зображення та відносні ваги надано НАСА</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page</source>
        <translation>Відкриває сайт розробника</translation>
    </message>
    <message>
        <source>Software Studio</source>
        <translation>Студія програм</translation>
    </message>
    <message>
        <source>Copyright © Kestrova.
All rights reserved.</source>
        <translation>Copyright © Kestrova.
Усі права захищено.</translation>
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
        <translation>Вкажіть відносну вагу кожного небесного тіла.</translation>
    </message>
    <message>
        <source>%1 relative weight</source>
        <translation>%1: відносна вага</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>скинути</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Reset the relative weights to their defaults</source>
        <translation>Скинути відносні ваги до типових значень</translation>
    </message>
    <message>
        <source>Relative weights reset to the defaults</source>
        <translation>Відносні ваги скинуто до типових значень</translation>
    </message>
</context>
<context>
    <name>plenora::DiagonalSpinButton</name>
    <message>
        <source>Step up</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>Raises the weight by one step</source>
        <translation>Збільшує вагу на один крок</translation>
    </message>
    <message>
        <source>Lowers the weight by one step</source>
        <translation>Зменшує вагу на один крок</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Крок</translation>
    </message>
    <message>
        <source>Upper left half steps up, lower right half steps down</source>
        <translation>Верхня ліва половина збільшує, нижня права зменшує</translation>
    </message>
</context>
<context>
    <name>plenora::MainWindow</name>
    <message>
        <source>Change the weight in any solar system object&apos;s weight control 
to calculate what that weight would be on the other objects.</source>
        <translation>Змініть вагу під будь-яким небесним тілом — і побачите,
скільки це важило б на інших.</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Інфо</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Adjust the relative weights</source>
        <translation>Змінити відносні ваги</translation>
    </message>
    <message>
        <source>About Plenora</source>
        <translation>Про Plenora</translation>
    </message>
    <message>
        <source>Exit Plenora</source>
        <translation>Вийти з Plenora</translation>
    </message>
    <message>
        <source>%1. Adjust the relative weights: %2, then reset them to their defaults: %3. About Plenora: %4.</source>
        <translation>%1. Змінити відносні ваги: %2, потім скинути їх до типових: %3. Про Plenora: %4.</translation>
    </message>
    <message>
        <source>%1 weight</source>
        <translation>%1: вага</translation>
    </message>
</context>
<context>
    <name>plenora::Page</name>
    <message>
        <source>Open settings file…</source>
        <translation>Відкрити файл налаштувань…</translation>
    </message>
    <message>
        <source>Save settings file…</source>
        <translation>Зберегти файл налаштувань…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробиці</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
</context>
</TS>
