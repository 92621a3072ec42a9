<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Bodies</name>
    <message>
        <source>Sun</source>
        <translation>Güneş</translation>
    </message>
    <message>
        <source>Sun:</source>
        <translation>Güneş:</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkür</translation>
    </message>
    <message>
        <source>Mercury:</source>
        <translation>Merkür:</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venüs</translation>
    </message>
    <message>
        <source>Venus:</source>
        <translation>Venüs:</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Dünya</translation>
    </message>
    <message>
        <source>Earth:</source>
        <translation>Dünya:</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Ay</translation>
    </message>
    <message>
        <source>Moon:</source>
        <translation>Ay:</translation>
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
        <translation>Jüpiter</translation>
    </message>
    <message>
        <source>Jupiter:</source>
        <translation>Jüpiter:</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Satürn</translation>
    </message>
    <message>
        <source>Saturn:</source>
        <translation>Satürn:</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranüs</translation>
    </message>
    <message>
        <source>Uranus:</source>
        <translation>Uranüs:</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptün</translation>
    </message>
    <message>
        <source>Neptune:</source>
        <translation>Neptün:</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Plüton</translation>
    </message>
    <message>
        <source>Pluto:</source>
        <translation>Plüton:</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>“%1” geçerli bir kayan noktalı sayı değil.</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Kayan noktalı sayıyı sıfıra bölme.</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Geçersiz kayan nokta işlemi.</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Kayan nokta taşması.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 dosyasına yazılamıyor.</translation>
    </message>
    <message>
        <source>Lock %1: %2.</source>
        <translation>%1 kilitlenemedi: %2.</translation>
    </message>
    <message>
        <source>Create %1: %2.</source>
        <translation>%1 oluşturulamadı: %2.</translation>
    </message>
    <message>
        <source>Open for writing %1: %2.</source>
        <translation>%1 yazmak için açılamadı: %2.</translation>
    </message>
    <message>
        <source>Read the attributes of %1: %2.</source>
        <translation>%1 için öznitelikler okunamadı: %2.</translation>
    </message>
    <message>
        <source>Set the permissions of %1: %2.</source>
        <translation>%1 için izinler ayarlanamadı: %2.</translation>
    </message>
    <message>
        <source>Read %1: %2.</source>
        <translation>%1 okunamadı: %2.</translation>
    </message>
    <message>
        <source>Write %1: %2.</source>
        <translation>%1 yazılamadı: %2.</translation>
    </message>
    <message>
        <source>Flush %1: %2.</source>
        <translation>%1 diske yazılamadı: %2.</translation>
    </message>
    <message>
        <source>Create a new file beside %1: %2.</source>
        <translation>%1 yanında yeni dosya oluşturulamadı: %2.</translation>
    </message>
    <message>
        <source>Move the new file over %1: %2.</source>
        <translation>Yeni dosya %1 yerine taşınamadı: %2.</translation>
    </message>
    <message>
        <source>Complete an interrupted save of %1: %2.</source>
        <translation>%1 için yarım kalan kaydetme tamamlanamadı: %2.</translation>
    </message>
    <message>
        <source>Reserve room in place for %1: %2.</source>
        <translation>%1 için yeniden yazma alanı ayrılamadı: %2.</translation>
    </message>
    <message>
        <source>Write in place %1: %2.</source>
        <translation>%1 yerinde yeniden yazılamadı: %2.</translation>
    </message>
    <message>
        <source>Make or open the folder %1: %2.</source>
        <translation>%1 klasörü oluşturulamadı veya açılamadı: %2.</translation>
    </message>
    <message>
        <source>Open the folder %1: %2.</source>
        <translation>%1 klasörü açılamadı: %2.</translation>
    </message>
    <message>
        <source>Follow the links from %1: %2.</source>
        <translation>%1 konumundan bağlantılar izlenemedi: %2.</translation>
    </message>
    <message>
        <source>Another save of this file is in progress.</source>
        <translation>Bu dosya şu anda başka bir işlem tarafından kaydediliyor.</translation>
    </message>
</context>
<context>
    <name>LoadedFunctions</name>
    <message>
        <source>Plenora: the font configuration&apos;s function %1 is missing; the layout&apos;s faces serve.</source>
        <translation>Plenora: yazı tipi yapılandırmasının %1 işlevi bulunamadı; düzenin yazı tipleri kullanılıyor.</translation>
    </message>
    <message>
        <source>Plenora: the X server&apos;s function %1 is missing; the window draws the drag outline itself.</source>
        <translation>Plenora: X sunucusunun %1 işlevi bulunamadı; sürükleme çerçevesini pencere kendisi çiziyor.</translation>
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
        <translation>%1 ayarlanmamış</translation>
    </message>
    <message>
        <source>%1 does not answer</source>
        <translation>%1 yanıt vermiyor</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 boş</translation>
    </message>
    <message>
        <source>Plenora needs an X11 or Wayland display and found none (%1, %2, %3).</source>
        <translation>Plenora&apos;nın bir X11 ya da Wayland ekranına ihtiyacı var, ancak hiçbiri bulunamadı (%1, %2, %3).</translation>
    </message>
    <message>
        <source>Plenora cannot start: the display of %1 does not answer.</source>
        <translation>Plenora başlatılamıyor: ekran yanıt vermiyor (%1).</translation>
    </message>
    <message>
        <source>Plenora cannot start on %1: %2.</source>
        <translation>Plenora başlatılamıyor (%1): %2.</translation>
    </message>
    <message>
        <source>the Qt platform &quot;%1&quot; (%2)</source>
        <translation>Qt platformu “%1” (%2)</translation>
    </message>
    <message>
        <source>the Qt platform that %1 names (%2, %3)</source>
        <translation>%1 ile belirtilen Qt platformu (%2, %3)</translation>
    </message>
</context>
<context>
    <name>plenora::AboutPanel</name>
    <message>
        <source>About Plenora</source>
        <translation>Plenora hakkında</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Ücretsiz</translation>
    </message>
    <message>
        <source>Image and Relative Weights courtesy of NASA</source>
        <translation>Görsel ve göreli ağırlıklar NASA&apos;nın izniyle</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page</source>
        <translation>Yapımcının web sitesini açar</translation>
    </message>
    <message>
        <source>Software Studio</source>
        <translation>Yazılım Stüdyosu</translation>
    </message>
    <message>
        <source>Copyright © Kestrova.
All rights reserved.</source>
        <translation>Telif hakkı © Kestrova.
Tüm hakları saklıdır.</translation>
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
        <translation>Her gök cismi için göreli ağırlığı girin.</translation>
    </message>
    <message>
        <source>%1 relative weight</source>
        <translation>%1: göreli ağırlık</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>sıfırla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Reset the relative weights to their defaults</source>
        <translation>Göreli ağırlıkları varsayılanlara döndür</translation>
    </message>
    <message>
        <source>Relative weights reset to the defaults</source>
        <translation>Göreli ağırlıklar varsayılanlara döndürüldü</translation>
    </message>
</context>
<context>
    <name>plenora::DiagonalSpinButton</name>
    <message>
        <source>Step up</source>
        <translation>Artır</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Azalt</translation>
    </message>
    <message>
        <source>Raises the weight by one step</source>
        <translation>Ağırlığı bir adım artırır</translation>
    </message>
    <message>
        <source>Lowers the weight by one step</source>
        <translation>Ağırlığı bir adım azaltır</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Adım</translation>
    </message>
    <message>
        <source>Upper left half steps up, lower right half steps down</source>
        <translation>Sol üst yarı artırır, sağ alt yarı azaltır</translation>
    </message>
</context>
<context>
    <name>plenora::MainWindow</name>
    <message>
        <source>Change the weight in any solar system object&apos;s weight control 
to calculate what that weight would be on the other objects.</source>
        <translation>Bir gök cisminin altındaki ağırlığı değiştirin;
diğerlerinde ne kadar ağır olacağını görün.</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ayarla</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Adjust the relative weights</source>
        <translation>Göreli ağırlıkları ayarla</translation>
    </message>
    <message>
        <source>About Plenora</source>
        <translation>Plenora hakkında</translation>
    </message>
    <message>
        <source>Exit Plenora</source>
        <translation>Plenora&apos;dan çık</translation>
    </message>
    <message>
        <source>%1. Adjust the relative weights: %2, then reset them to their defaults: %3. About Plenora: %4.</source>
        <translation>%1. Göreli ağırlıkları ayarla: %2, sonra varsayılanlara döndür: %3. Plenora hakkında: %4.</translation>
    </message>
    <message>
        <source>%1 weight</source>
        <translation>%1: ağırlık</translation>
    </message>
</context>
<context>
    <name>plenora::Page</name>
    <message>
        <source>Open settings file…</source>
        <translation>Ayar dosyasını aç…</translation>
    </message>
    <message>
        <source>Save settings file…</source>
        <translation>Ayar dosyasını kaydet…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
</context>
</TS>
