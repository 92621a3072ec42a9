<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Bodies</name>
    <message>
        <source>Sun</source>
        <translation>الشمس</translation>
    </message>
    <message>
        <source>Sun:</source>
        <translation>الشمس:</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>عطارد</translation>
    </message>
    <message>
        <source>Mercury:</source>
        <translation>عطارد:</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>الزهرة</translation>
    </message>
    <message>
        <source>Venus:</source>
        <translation>الزهرة:</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>الأرض</translation>
    </message>
    <message>
        <source>Earth:</source>
        <translation>الأرض:</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>القمر</translation>
    </message>
    <message>
        <source>Moon:</source>
        <translation>القمر:</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>المريخ</translation>
    </message>
    <message>
        <source>Mars:</source>
        <translation>المريخ:</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>المشتري</translation>
    </message>
    <message>
        <source>Jupiter:</source>
        <translation>المشتري:</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>زحل</translation>
    </message>
    <message>
        <source>Saturn:</source>
        <translation>زحل:</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>أورانوس</translation>
    </message>
    <message>
        <source>Uranus:</source>
        <translation>أورانوس:</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>نبتون</translation>
    </message>
    <message>
        <source>Neptune:</source>
        <translation>نبتون:</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>بلوتو</translation>
    </message>
    <message>
        <source>Pluto:</source>
        <translation>بلوتو:</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» ليس عددًا عشريًا صالحًا.</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>قسمة على صفر في عملية عشرية.</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>عملية عشرية غير صالحة.</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>تجاوز السعة في عملية عشرية.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>تعذّرت الكتابة في %1.</translation>
    </message>
    <message>
        <source>Lock %1: %2.</source>
        <translation>تعذّر قفل %1: %2.</translation>
    </message>
    <message>
        <source>Create %1: %2.</source>
        <translation>تعذّر إنشاء %1: %2.</translation>
    </message>
    <message>
        <source>Open for writing %1: %2.</source>
        <translation>تعذّر فتح %1 للكتابة: %2.</translation>
    </message>
    <message>
        <source>Read the attributes of %1: %2.</source>
        <translation>تعذّرت قراءة خصائص %1: %2.</translation>
    </message>
    <message>
        <source>Set the permissions of %1: %2.</source>
        <translation>تعذّر ضبط صلاحيات %1: %2.</translation>
    </message>
    <message>
        <source>Read %1: %2.</source>
        <translation>تعذّرت قراءة %1: %2.</translation>
    </message>
    <message>
        <source>Write %1: %2.</source>
        <translation>تعذّرت الكتابة في %1: %2.</translation>
    </message>
    <message>
        <source>Flush %1: %2.</source>
        <translation>تعذّر حفظ %1 على القرص: %2.</translation>
    </message>
    <message>
        <source>Create a new file beside %1: %2.</source>
        <translation>تعذّر إنشاء ملف جديد بجانب %1: %2.</translation>
    </message>
    <message>
        <source>Move the new file over %1: %2.</source>
        <translation>تعذّر نقل الملف الجديد مكان %1: %2.</translation>
    </message>
    <message>
        <source>Complete an interrupted save of %1: %2.</source>
        <translation>تعذّر إكمال حفظ متوقف للملف %1: %2.</translation>
    </message>
    <message>
        <source>Reserve room in place for %1: %2.</source>
        <translation>تعذّر حجز مساحة لإعادة كتابة %1: %2.</translation>
    </message>
    <message>
        <source>Write in place %1: %2.</source>
        <translation>تعذّرت إعادة كتابة %1 في مكانه: %2.</translation>
    </message>
    <message>
        <source>Make or open the folder %1: %2.</source>
        <translation>تعذّر إنشاء المجلد %1 أو فتحه: %2.</translation>
    </message>
    <message>
        <source>Open the folder %1: %2.</source>
        <translation>تعذّر فتح المجلد %1: %2.</translation>
    </message>
    <message>
        <source>Follow the links from %1: %2.</source>
        <translation>تعذّر تتبّع الروابط من %1: %2.</translation>
    </message>
    <message>
        <source>Another save of this file is in progress.</source>
        <translation>يجري الآن حفظ آخر لهذا الملف.</translation>
    </message>
</context>
<context>
    <name>LoadedFunctions</name>
    <message>
        <source>Plenora: the font configuration&apos;s function %1 is missing; the layout&apos;s faces serve.</source>
        <translation>Plenora: الدالة %1 من إعدادات الخطوط غير موجودة؛ تُستخدم خطوط التخطيط.</translation>
    </message>
    <message>
        <source>Plenora: the X server&apos;s function %1 is missing; the window draws the drag outline itself.</source>
        <translation>Plenora: الدالة %1 من خادم X غير موجودة؛ ترسم النافذة إطار السحب بنفسها.</translation>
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
        <translation>لم يُضبط %1</translation>
    </message>
    <message>
        <source>%1 does not answer</source>
        <translation>%1 لا يستجيب</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 فارغ</translation>
    </message>
    <message>
        <source>Plenora needs an X11 or Wayland display and found none (%1, %2, %3).</source>
        <translation>يحتاج Plenora إلى شاشة X11 أو Wayland ولم يجد أيًّا منهما (%1، %2، %3).</translation>
    </message>
    <message>
        <source>Plenora cannot start: the display of %1 does not answer.</source>
        <translation>لا يمكن تشغيل Plenora: شاشة %1 لا تستجيب.</translation>
    </message>
    <message>
        <source>Plenora cannot start on %1: %2.</source>
        <translation>لا يمكن تشغيل Plenora على %1: %2.</translation>
    </message>
    <message>
        <source>the Qt platform &quot;%1&quot; (%2)</source>
        <translation>منصة Qt «%1» (%2)</translation>
    </message>
    <message>
        <source>the Qt platform that %1 names (%2, %3)</source>
        <translation>منصة Qt التي يحددها %1 (%2، %3)</translation>
    </message>
</context>
<context>
    <name>plenora::AboutPanel</name>
    <message>
        <source>About Plenora</source>
        <translation>حول Plenora</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>برنامج مجاني</translation>
    </message>
    <message>
        <source>Image and Relative Weights courtesy of NASA</source>
        <translation>الصورة والأوزان النسبية بإذن من ناسا</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page</source>
        <translation>يفتح الصفحة الرئيسية للصانع</translation>
    </message>
    <message>
        <source>Software Studio</source>
        <translation>استوديو برمجيات</translation>
    </message>
    <message>
        <source>Copyright © Kestrova.
All rights reserved.</source>
        <translation>حقوق النشر © Kestrova.
جميع الحقوق محفوظة.</translation>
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
        <translation>أدخل الوزن النسبي لكل جرم سماوي.</translation>
    </message>
    <message>
        <source>%1 relative weight</source>
        <translation>%1: الوزن النسبي</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Reset the relative weights to their defaults</source>
        <translation>استعادة الأوزان النسبية الافتراضية</translation>
    </message>
    <message>
        <source>Relative weights reset to the defaults</source>
        <translation>أُعيدت الأوزان النسبية إلى القيم الافتراضية</translation>
    </message>
</context>
<context>
    <name>plenora::DiagonalSpinButton</name>
    <message>
        <source>Step up</source>
        <translation>زيادة</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>إنقاص</translation>
    </message>
    <message>
        <source>Raises the weight by one step</source>
        <translation>يزيد الوزن خطوة واحدة</translation>
    </message>
    <message>
        <source>Lowers the weight by one step</source>
        <translation>ينقص الوزن خطوة واحدة</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>خطوة</translation>
    </message>
    <message>
        <source>Upper left half steps up, lower right half steps down</source>
        <translation>النصف العلوي الأيسر يزيد، والنصف السفلي الأيمن ينقص</translation>
    </message>
</context>
<context>
    <name>plenora::MainWindow</name>
    <message>
        <source>Change the weight in any solar system object&apos;s weight control 
to calculate what that weight would be on the other objects.</source>
        <translation>غيّر الوزن تحت أي جرم سماوي
لتعرف كم سيزن على الأجرام الأخرى.</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>ضبط</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Adjust the relative weights</source>
        <translation>ضبط الأوزان النسبية</translation>
    </message>
    <message>
        <source>About Plenora</source>
        <translation>حول Plenora</translation>
    </message>
    <message>
        <source>Exit Plenora</source>
        <translation>الخروج من Plenora</translation>
    </message>
    <message>
        <source>%1. Adjust the relative weights: %2, then reset them to their defaults: %3. About Plenora: %4.</source>
        <translation>%1. ضبط الأوزان النسبية: %2، ثم استعادة القيم الافتراضية: %3. حول Plenora: %4.</translation>
    </message>
    <message>
        <source>%1 weight</source>
        <translation>%1: الوزن</translation>
    </message>
</context>
<context>
    <name>plenora::Page</name>
    <message>
        <source>Open settings file…</source>
        <translation>فتح ملف الإعدادات…</translation>
    </message>
    <message>
        <source>Save settings file…</source>
        <translation>حفظ ملف الإعدادات…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
</context>
</TS>
