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
        <translation>“%1”不是有效的浮点数。</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>浮点数除以零。</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>无效的浮点运算。</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>浮点溢出。</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>Lock %1: %2.</source>
        <translation>无法锁定 %1：%2。</translation>
    </message>
    <message>
        <source>Create %1: %2.</source>
        <translation>无法创建 %1：%2。</translation>
    </message>
    <message>
        <source>Open for writing %1: %2.</source>
        <translation>无法以写入方式打开 %1：%2。</translation>
    </message>
    <message>
        <source>Read the attributes of %1: %2.</source>
        <translation>无法读取 %1 的属性：%2。</translation>
    </message>
    <message>
        <source>Set the permissions of %1: %2.</source>
        <translation>无法设置 %1 的权限：%2。</translation>
    </message>
    <message>
        <source>Read %1: %2.</source>
        <translation>无法读取 %1：%2。</translation>
    </message>
    <message>
        <source>Write %1: %2.</source>
        <translation>无法写入 %1：%2。</translation>
    </message>
    <message>
        <source>Flush %1: %2.</source>
        <translation>无法将 %1 写入磁盘：%2。</translation>
    </message>
    <message>
        <source>Create a new file beside %1: %2.</source>
        <translation>无法在 %1 旁边创建新文件：%2。</translation>
    </message>
    <message>
        <source>Move the new file over %1: %2.</source>
        <translation>无法用新文件替换 %1：%2。</translation>
    </message>
    <message>
        <source>Complete an interrupted save of %1: %2.</source>
        <translation>无法完成 %1 中断的保存：%2。</translation>
    </message>
    <message>
        <source>Reserve room in place for %1: %2.</source>
        <translation>无法为原地重写 %1 预留空间：%2。</translation>
    </message>
    <message>
        <source>Write in place %1: %2.</source>
        <translation>无法原地重写 %1：%2。</translation>
    </message>
    <message>
        <source>Make or open the folder %1: %2.</source>
        <translation>无法创建或打开文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>Open the folder %1: %2.</source>
        <translation>无法打开文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>Follow the links from %1: %2.</source>
        <translation>无法跟随 %1 的链接：%2。</translation>
    </message>
    <message>
        <source>Another save of this file is in progress.</source>
        <translation>另一个保存操作正在写入此文件。</translation>
    </message>
</context>
<context>
    <name>LoadedFunctions</name>
    <message>
        <source>Plenora: the font configuration&apos;s function %1 is missing; the layout&apos;s faces serve.</source>
        <translation>Plenora：字体配置的函数 %1 缺失；使用布局的字体。</translation>
    </message>
    <message>
        <source>Plenora: the X server&apos;s function %1 is missing; the window draws the drag outline itself.</source>
        <translation>Plenora：X 服务器的函数 %1 缺失；由窗口自行绘制拖动轮廓。</translation>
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
        <translation>未设置 %1</translation>
    </message>
    <message>
        <source>%1 does not answer</source>
        <translation>%1 没有响应</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 为空</translation>
    </message>
    <message>
        <source>Plenora needs an X11 or Wayland display and found none (%1, %2, %3).</source>
        <translation>Plenora 需要 X11 或 Wayland 显示服务，但一个也没有找到（%1，%2，%3）。</translation>
    </message>
    <message>
        <source>Plenora cannot start: the display of %1 does not answer.</source>
        <translation>Plenora 无法启动：%1 的显示服务没有响应。</translation>
    </message>
    <message>
        <source>Plenora cannot start on %1: %2.</source>
        <translation>Plenora 无法在%1上启动：%2。</translation>
    </message>
    <message>
        <source>the Qt platform &quot;%1&quot; (%2)</source>
        <translation>Qt 平台“%1”（%2）</translation>
    </message>
    <message>
        <source>the Qt platform that %1 names (%2, %3)</source>
        <translation>%1 指定的 Qt 平台（%2，%3）</translation>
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
<context>
    <name>plenora::Page</name>
    <message>
        <source>Open settings file…</source>
        <translation>打开设置文件…</translation>
    </message>
    <message>
        <source>Save settings file…</source>
        <translation>保存设置文件…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
</TS>
