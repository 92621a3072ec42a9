<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Bodies</name>
    <message>
        <source>Sun</source>
        <translation>太陽</translation>
    </message>
    <message>
        <source>Sun:</source>
        <translation>太陽：</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>水星</translation>
    </message>
    <message>
        <source>Mercury:</source>
        <translation>水星：</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>金星</translation>
    </message>
    <message>
        <source>Venus:</source>
        <translation>金星：</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>地球</translation>
    </message>
    <message>
        <source>Earth:</source>
        <translation>地球：</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Moon:</source>
        <translation>月：</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>火星</translation>
    </message>
    <message>
        <source>Mars:</source>
        <translation>火星：</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>木星</translation>
    </message>
    <message>
        <source>Jupiter:</source>
        <translation>木星：</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>土星</translation>
    </message>
    <message>
        <source>Saturn:</source>
        <translation>土星：</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>天王星</translation>
    </message>
    <message>
        <source>Uranus:</source>
        <translation>天王星：</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>海王星</translation>
    </message>
    <message>
        <source>Neptune:</source>
        <translation>海王星：</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>冥王星</translation>
    </message>
    <message>
        <source>Pluto:</source>
        <translation>冥王星：</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>「%1」は有効な浮動小数点数ではありません。</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>浮動小数点のゼロ除算。</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>無効な浮動小数点演算。</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>浮動小数点のオーバーフロー。</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 に書き込めません。</translation>
    </message>
    <message>
        <source>Lock %1: %2.</source>
        <translation>%1 をロックできません：%2。</translation>
    </message>
    <message>
        <source>Create %1: %2.</source>
        <translation>%1 を作成できません：%2。</translation>
    </message>
    <message>
        <source>Open for writing %1: %2.</source>
        <translation>%1 を書き込み用に開けません：%2。</translation>
    </message>
    <message>
        <source>Read the attributes of %1: %2.</source>
        <translation>%1 の属性を読み取れません：%2。</translation>
    </message>
    <message>
        <source>Set the permissions of %1: %2.</source>
        <translation>%1 のアクセス権を設定できません：%2。</translation>
    </message>
    <message>
        <source>Read %1: %2.</source>
        <translation>%1 を読み取れません：%2。</translation>
    </message>
    <message>
        <source>Write %1: %2.</source>
        <translation>%1 に書き込めません：%2。</translation>
    </message>
    <message>
        <source>Flush %1: %2.</source>
        <translation>%1 をディスクに書き出せません：%2。</translation>
    </message>
    <message>
        <source>Create a new file beside %1: %2.</source>
        <translation>%1 の隣に新しいファイルを作成できません：%2。</translation>
    </message>
    <message>
        <source>Move the new file over %1: %2.</source>
        <translation>新しいファイルで %1 を置き換えられません：%2。</translation>
    </message>
    <message>
        <source>Complete an interrupted save of %1: %2.</source>
        <translation>%1 の中断された保存を完了できません：%2。</translation>
    </message>
    <message>
        <source>Reserve room in place for %1: %2.</source>
        <translation>%1 をその場で書き直す領域を確保できません：%2。</translation>
    </message>
    <message>
        <source>Write in place %1: %2.</source>
        <translation>%1 をその場で書き直せません：%2。</translation>
    </message>
    <message>
        <source>Make or open the folder %1: %2.</source>
        <translation>フォルダー %1 を作成または開けません：%2。</translation>
    </message>
    <message>
        <source>Open the folder %1: %2.</source>
        <translation>フォルダー %1 を開けません：%2。</translation>
    </message>
    <message>
        <source>Follow the links from %1: %2.</source>
        <translation>%1 からのリンクをたどれません：%2。</translation>
    </message>
    <message>
        <source>Another save of this file is in progress.</source>
        <translation>このファイルは別の保存処理で書き込み中です。</translation>
    </message>
</context>
<context>
    <name>LoadedFunctions</name>
    <message>
        <source>Plenora: the font configuration&apos;s function %1 is missing; the layout&apos;s faces serve.</source>
        <translation>Plenora: フォント設定の関数 %1 が見つかりません。レイアウトのフォントを使用します。</translation>
    </message>
    <message>
        <source>Plenora: the X server&apos;s function %1 is missing; the window draws the drag outline itself.</source>
        <translation>Plenora: X サーバーの関数 %1 が見つかりません。ウィンドウがドラッグの枠を自分で描画します。</translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <source>%1 (%2)</source>
        <comment>a button&apos;s tooltip: what it does, then its keys</comment>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>%1 is not set</source>
        <translation>%1 が設定されていません</translation>
    </message>
    <message>
        <source>%1 does not answer</source>
        <translation>%1 が応答しません</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 が空です</translation>
    </message>
    <message>
        <source>Plenora needs an X11 or Wayland display and found none (%1, %2, %3).</source>
        <translation>Plenora には X11 か Wayland のディスプレイが必要ですが、見つかりませんでした（%1、%2、%3）。</translation>
    </message>
    <message>
        <source>Plenora cannot start: the display of %1 does not answer.</source>
        <translation>Plenora を起動できません：%1 のディスプレイが応答しません。</translation>
    </message>
    <message>
        <source>Plenora cannot start on %1: %2.</source>
        <translation>Plenora を %1 で起動できません：%2。</translation>
    </message>
    <message>
        <source>the Qt platform &quot;%1&quot; (%2)</source>
        <translation>Qt プラットフォーム「%1」（%2）</translation>
    </message>
    <message>
        <source>the Qt platform that %1 names (%2, %3)</source>
        <translation>%1 が指定する Qt プラットフォーム（%2、%3）</translation>
    </message>
</context>
<context>
    <name>plenora::AboutPanel</name>
    <message>
        <source>About Plenora</source>
        <translation>Plenora について</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>フリーウェア</translation>
    </message>
    <message>
        <source>Image and Relative Weights courtesy of NASA</source>
        <translation>画像と重さの比の提供：NASA</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page</source>
        <translation>作者のホームページを開きます</translation>
    </message>
    <message>
        <source>Software Studio</source>
        <translation>ソフトウェア スタジオ</translation>
    </message>
    <message>
        <source>Copyright © Kestrova.
All rights reserved.</source>
        <translation>Copyright © Kestrova.
無断転載を禁じます。</translation>
    </message>
    <message>
        <source>%1 %2. %3. %4 %5.</source>
        <comment>spoken: the maker, the studio, freeware, the copyright (ending in its own full stop), the credits</comment>
        <translation>%1 %2。%3。%4%5。</translation>
    </message>
</context>
<context>
    <name>plenora::AdjustPanel</name>
    <message>
        <source>Specify the relative weights for each solar system object.</source>
        <translation>それぞれの天体の重さの比を入力してください。</translation>
    </message>
    <message>
        <source>%1 relative weight</source>
        <translation>%1：重さの比</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset the relative weights to their defaults</source>
        <translation>重さの比を既定値に戻す</translation>
    </message>
    <message>
        <source>Relative weights reset to the defaults</source>
        <translation>重さの比を既定値に戻しました</translation>
    </message>
</context>
<context>
    <name>plenora::DiagonalSpinButton</name>
    <message>
        <source>Step up</source>
        <translation>増やす</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>減らす</translation>
    </message>
    <message>
        <source>Raises the weight by one step</source>
        <translation>重さを1段階増やします</translation>
    </message>
    <message>
        <source>Lowers the weight by one step</source>
        <translation>重さを1段階減らします</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>Upper left half steps up, lower right half steps down</source>
        <translation>左上半分で増やし、右下半分で減らします</translation>
    </message>
</context>
<context>
    <name>plenora::MainWindow</name>
    <message>
        <source>Change the weight in any solar system object&apos;s weight control 
to calculate what that weight would be on the other objects.</source>
        <translation>どれかの天体の下の重さを変えると、
ほかの天体での重さがわかります。</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Adjust the relative weights</source>
        <translation>重さの比を調整</translation>
    </message>
    <message>
        <source>About Plenora</source>
        <translation>Plenora について</translation>
    </message>
    <message>
        <source>Exit Plenora</source>
        <translation>Plenora を終了</translation>
    </message>
    <message>
        <source>%1. Adjust the relative weights: %2, then reset them to their defaults: %3. About Plenora: %4.</source>
        <translation>%1。重さの比の調整：%2、その後の既定値へのリセット：%3。Plenora について：%4。</translation>
    </message>
    <message>
        <source>%1 weight</source>
        <translation>%1：重さ</translation>
    </message>
</context>
<context>
    <name>plenora::Page</name>
    <message>
        <source>Open settings file…</source>
        <translation>設定ファイルを開く…</translation>
    </message>
    <message>
        <source>Save settings file…</source>
        <translation>設定ファイルを保存…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
</context>
</TS>
