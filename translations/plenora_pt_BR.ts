<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Mercúrio</translation>
    </message>
    <message>
        <source>Mercury:</source>
        <translation>Mercúrio:</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Vênus</translation>
    </message>
    <message>
        <source>Venus:</source>
        <translation>Vênus:</translation>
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
        <translation>Lua</translation>
    </message>
    <message>
        <source>Moon:</source>
        <translation>Lua:</translation>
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
        <translation>Netuno</translation>
    </message>
    <message>
        <source>Neptune:</source>
        <translation>Netuno:</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Plutão</translation>
    </message>
    <message>
        <source>Pluto:</source>
        <translation>Plutão:</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>“%1” não é um número de ponto flutuante válido.</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Divisão por zero em ponto flutuante.</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operação de ponto flutuante inválida.</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Estouro de ponto flutuante.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não foi possível gravar em %1.</translation>
    </message>
    <message>
        <source>Lock %1: %2.</source>
        <translation>Bloquear %1: %2.</translation>
    </message>
    <message>
        <source>Create %1: %2.</source>
        <translation>Criar %1: %2.</translation>
    </message>
    <message>
        <source>Open for writing %1: %2.</source>
        <translation>Abrir %1 para gravação: %2.</translation>
    </message>
    <message>
        <source>Read the attributes of %1: %2.</source>
        <translation>Ler os atributos de %1: %2.</translation>
    </message>
    <message>
        <source>Set the permissions of %1: %2.</source>
        <translation>Definir as permissões de %1: %2.</translation>
    </message>
    <message>
        <source>Read %1: %2.</source>
        <translation>Ler %1: %2.</translation>
    </message>
    <message>
        <source>Write %1: %2.</source>
        <translation>Gravar %1: %2.</translation>
    </message>
    <message>
        <source>Flush %1: %2.</source>
        <translation>Gravar %1 no disco: %2.</translation>
    </message>
    <message>
        <source>Create a new file beside %1: %2.</source>
        <translation>Criar um arquivo novo ao lado de %1: %2.</translation>
    </message>
    <message>
        <source>Move the new file over %1: %2.</source>
        <translation>Mover o arquivo novo sobre %1: %2.</translation>
    </message>
    <message>
        <source>Complete an interrupted save of %1: %2.</source>
        <translation>Concluir um salvamento interrompido de %1: %2.</translation>
    </message>
    <message>
        <source>Reserve room in place for %1: %2.</source>
        <translation>Reservar espaço para regravar %1: %2.</translation>
    </message>
    <message>
        <source>Write in place %1: %2.</source>
        <translation>Regravar %1 no lugar: %2.</translation>
    </message>
    <message>
        <source>Make or open the folder %1: %2.</source>
        <translation>Criar ou abrir a pasta %1: %2.</translation>
    </message>
    <message>
        <source>Open the folder %1: %2.</source>
        <translation>Abrir a pasta %1: %2.</translation>
    </message>
    <message>
        <source>Follow the links from %1: %2.</source>
        <translation>Seguir os links a partir de %1: %2.</translation>
    </message>
    <message>
        <source>Another save of this file is in progress.</source>
        <translation>Outro salvamento deste arquivo está em andamento.</translation>
    </message>
</context>
<context>
    <name>LoadedFunctions</name>
    <message>
        <source>Plenora: the font configuration&apos;s function %1 is missing; the layout&apos;s faces serve.</source>
        <translation>Plenora: a função %1 da configuração de fontes não foi encontrada; são usadas as fontes do layout.</translation>
    </message>
    <message>
        <source>Plenora: the X server&apos;s function %1 is missing; the window draws the drag outline itself.</source>
        <translation>Plenora: a função %1 do servidor X não foi encontrada; a janela desenha ela mesma o contorno de arraste.</translation>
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
        <translation>%1 não está definida</translation>
    </message>
    <message>
        <source>%1 does not answer</source>
        <translation>%1 não responde</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 está vazia</translation>
    </message>
    <message>
        <source>Plenora needs an X11 or Wayland display and found none (%1, %2, %3).</source>
        <translation>O Plenora precisa de uma tela X11 ou Wayland e não encontrou nenhuma (%1, %2, %3).</translation>
    </message>
    <message>
        <source>Plenora cannot start: the display of %1 does not answer.</source>
        <translation>O Plenora não pode iniciar: a tela não responde (%1).</translation>
    </message>
    <message>
        <source>Plenora cannot start on %1: %2.</source>
        <translation>O Plenora não pode iniciar (%1): %2.</translation>
    </message>
    <message>
        <source>the Qt platform &quot;%1&quot; (%2)</source>
        <translation>plataforma Qt “%1” (%2)</translation>
    </message>
    <message>
        <source>the Qt platform that %1 names (%2, %3)</source>
        <translation>plataforma Qt indicada por %1 (%2, %3)</translation>
    </message>
</context>
<context>
    <name>plenora::AboutPanel</name>
    <message>
        <source>About Plenora</source>
        <translation>Sobre o Plenora</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Gratuito</translation>
    </message>
    <message>
        <source>Image and Relative Weights courtesy of NASA</source>
        <translation>Imagem e pesos relativos cedidos pela NASA</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page</source>
        <translation>Abre o site do criador</translation>
    </message>
    <message>
        <source>Software Studio</source>
        <translation>Estúdio de software</translation>
    </message>
    <message>
        <source>Copyright © Kestrova.
All rights reserved.</source>
        <translation>Copyright © Kestrova.
Todos os direitos reservados.</translation>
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
        <translation>Informe o peso relativo de cada astro.</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset the relative weights to their defaults</source>
        <translation>Restaurar os pesos relativos padrão</translation>
    </message>
    <message>
        <source>Relative weights reset to the defaults</source>
        <translation>Pesos relativos restaurados para o padrão</translation>
    </message>
</context>
<context>
    <name>plenora::DiagonalSpinButton</name>
    <message>
        <source>Step up</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Diminuir</translation>
    </message>
    <message>
        <source>Raises the weight by one step</source>
        <translation>Aumenta o peso em um passo</translation>
    </message>
    <message>
        <source>Lowers the weight by one step</source>
        <translation>Diminui o peso em um passo</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Upper left half steps up, lower right half steps down</source>
        <translation>A metade de cima à esquerda aumenta, a de baixo à direita diminui</translation>
    </message>
</context>
<context>
    <name>plenora::MainWindow</name>
    <message>
        <source>Change the weight in any solar system object&apos;s weight control 
to calculate what that weight would be on the other objects.</source>
        <translation>Mude o peso embaixo de qualquer astro para ver
quanto ele pesaria nos outros.</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Adjust the relative weights</source>
        <translation>Ajustar os pesos relativos</translation>
    </message>
    <message>
        <source>About Plenora</source>
        <translation>Sobre o Plenora</translation>
    </message>
    <message>
        <source>Exit Plenora</source>
        <translation>Sair do Plenora</translation>
    </message>
    <message>
        <source>%1. Adjust the relative weights: %2, then reset them to their defaults: %3. About Plenora: %4.</source>
        <translation>%1. Ajustar os pesos relativos: %2, depois restaurar o padrão: %3. Sobre o Plenora: %4.</translation>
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
        <translation>Abrir arquivo de configurações…</translation>
    </message>
    <message>
        <source>Save settings file…</source>
        <translation>Salvar arquivo de configurações…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
</TS>
