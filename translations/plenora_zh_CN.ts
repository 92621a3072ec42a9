<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Bodies</name>
    <message>
        <source>Sun</source>
        <translation>太阳</translation>
    </message>
    <message>
        <source>Sun:</source>
        <translation>太阳：</translation>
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
        <translation>月球</translation>
    </message>
    <message>
        <source>Moon:</source>
        <translation>月球：</translation>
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
        <translation>“%1”不是有效的浮点数</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>浮点数除以零</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>无效的浮点运算</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>浮点溢出</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
</context>
<context>
    <name>plenora::AboutPanel</name>
    <message>
        <source>About Plenora</source>
        <translation>关于 Plenora</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>免费软件</translation>
    </message>
    <message>
        <source>Image and Relative Weights courtesy of NASA</source>
        <translation>图片和相对重量由 NASA 提供</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page</source>
        <translation>打开制作者的主页</translation>
    </message>
    <message>
        <source>Software Studio</source>
        <translation>软件工作室</translation>
    </message>
    <message>
        <source>Copyright © Kestrova.
All rights reserved.</source>
        <translation>Copyright © Kestrova.
保留所有权利。</translation>
    </message>
</context>
<context>
    <name>plenora::AdjustPanel</name>
    <message>
        <source>Specify the relative weights for each solar system object.</source>
        <translation>请输入每个天体的相对重量。</translation>
    </message>
    <message>
        <source>%1 relative weight</source>
        <translation>%1：相对重量</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Reset the relative weights to their defaults</source>
        <translation>将相对重量恢复为默认值</translation>
    </message>
    <message>
        <source>Relative weights reset to the defaults</source>
        <translation>相对重量已恢复为默认值</translation>
    </message>
</context>
<context>
    <name>plenora::DiagonalSpinButton</name>
    <message>
        <source>Step up</source>
        <translation>增加</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>减少</translation>
    </message>
    <message>
        <source>Raises the weight by one step</source>
        <translation>重量增加一步</translation>
    </message>
    <message>
        <source>Lowers the weight by one step</source>
        <translation>重量减少一步</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步进</translation>
    </message>
    <message>
        <source>Upper left half steps up, lower right half steps down</source>
        <translation>左上半边增加，右下半边减少</translation>
    </message>
</context>
<context>
    <name>plenora::MainWindow</name>
    <message>
        <source>Change the weight in any solar system object&apos;s weight control 
to calculate what that weight would be on the other objects.</source>
        <translation>改变任意天体下方的重量，
就能知道它在其他天体上有多重。</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>调整</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Adjust the relative weights</source>
        <translation>调整相对重量</translation>
    </message>
    <message>
        <source>About Plenora</source>
        <translation>关于 Plenora</translation>
    </message>
    <message>
        <source>Exit Plenora</source>
        <translation>退出 Plenora</translation>
    </message>
    <message>
        <source>%1. Adjust the relative weights: %2, then reset them to their defaults: %3. About Plenora: %4.</source>
        <translation>%1。调整相对重量：%2，然后恢复默认值：%3。关于 Plenora：%4。</translation>
    </message>
    <message>
        <source>%1 weight</source>
        <translation>%1：重量</translation>
    </message>
</context>
</TS>
