<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Bodies</name>
    <message>
        <source>Sun</source>
        <translation>태양</translation>
    </message>
    <message>
        <source>Sun:</source>
        <translation>태양:</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>수성</translation>
    </message>
    <message>
        <source>Mercury:</source>
        <translation>수성:</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>금성</translation>
    </message>
    <message>
        <source>Venus:</source>
        <translation>금성:</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>지구</translation>
    </message>
    <message>
        <source>Earth:</source>
        <translation>지구:</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>달</translation>
    </message>
    <message>
        <source>Moon:</source>
        <translation>달:</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>화성</translation>
    </message>
    <message>
        <source>Mars:</source>
        <translation>화성:</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>목성</translation>
    </message>
    <message>
        <source>Jupiter:</source>
        <translation>목성:</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>토성</translation>
    </message>
    <message>
        <source>Saturn:</source>
        <translation>토성:</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>천왕성</translation>
    </message>
    <message>
        <source>Uranus:</source>
        <translation>천왕성:</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>해왕성</translation>
    </message>
    <message>
        <source>Neptune:</source>
        <translation>해왕성:</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>명왕성</translation>
    </message>
    <message>
        <source>Pluto:</source>
        <translation>명왕성:</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos;은(는) 올바른 부동 소수점 값이 아닙니다.</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>부동 소수점 0으로 나누기.</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>잘못된 부동 소수점 연산.</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>부동 소수점 오버플로.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Lock %1: %2.</source>
        <translation>%1 잠금 실패: %2.</translation>
    </message>
    <message>
        <source>Create %1: %2.</source>
        <translation>%1 만들기 실패: %2.</translation>
    </message>
    <message>
        <source>Open for writing %1: %2.</source>
        <translation>쓰기용으로 %1 열기 실패: %2.</translation>
    </message>
    <message>
        <source>Read the attributes of %1: %2.</source>
        <translation>%1 속성 읽기 실패: %2.</translation>
    </message>
    <message>
        <source>Set the permissions of %1: %2.</source>
        <translation>%1 권한 설정 실패: %2.</translation>
    </message>
    <message>
        <source>Read %1: %2.</source>
        <translation>%1 읽기 실패: %2.</translation>
    </message>
    <message>
        <source>Write %1: %2.</source>
        <translation>%1 쓰기 실패: %2.</translation>
    </message>
    <message>
        <source>Flush %1: %2.</source>
        <translation>%1 디스크 기록 실패: %2.</translation>
    </message>
    <message>
        <source>Create a new file beside %1: %2.</source>
        <translation>%1 옆에 새 파일 만들기 실패: %2.</translation>
    </message>
    <message>
        <source>Move the new file over %1: %2.</source>
        <translation>새 파일로 %1 바꾸기 실패: %2.</translation>
    </message>
    <message>
        <source>Complete an interrupted save of %1: %2.</source>
        <translation>%1의 중단된 저장 마치기 실패: %2.</translation>
    </message>
    <message>
        <source>Reserve room in place for %1: %2.</source>
        <translation>%1 다시 쓰기 공간 확보 실패: %2.</translation>
    </message>
    <message>
        <source>Write in place %1: %2.</source>
        <translation>%1 제자리 다시 쓰기 실패: %2.</translation>
    </message>
    <message>
        <source>Make or open the folder %1: %2.</source>
        <translation>%1 폴더 만들기 또는 열기 실패: %2.</translation>
    </message>
    <message>
        <source>Open the folder %1: %2.</source>
        <translation>%1 폴더 열기 실패: %2.</translation>
    </message>
    <message>
        <source>Follow the links from %1: %2.</source>
        <translation>%1에서 링크 따라가기 실패: %2.</translation>
    </message>
    <message>
        <source>Another save of this file is in progress.</source>
        <translation>다른 저장 작업이 이 파일을 쓰는 중입니다.</translation>
    </message>
</context>
<context>
    <name>LoadedFunctions</name>
    <message>
        <source>Plenora: the font configuration&apos;s function %1 is missing; the layout&apos;s faces serve.</source>
        <translation>Plenora: 글꼴 설정의 함수 %1이(가) 없습니다. 레이아웃의 글꼴을 사용합니다.</translation>
    </message>
    <message>
        <source>Plenora: the X server&apos;s function %1 is missing; the window draws the drag outline itself.</source>
        <translation>Plenora: X 서버의 함수 %1이(가) 없습니다. 창이 끌기 윤곽선을 직접 그립니다.</translation>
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
        <translation>%1 설정 안 됨</translation>
    </message>
    <message>
        <source>%1 does not answer</source>
        <translation>%1 응답 없음</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 비어 있음</translation>
    </message>
    <message>
        <source>Plenora needs an X11 or Wayland display and found none (%1, %2, %3).</source>
        <translation>Plenora에는 X11 또는 Wayland 디스플레이가 필요하지만 찾지 못했습니다(%1, %2, %3).</translation>
    </message>
    <message>
        <source>Plenora cannot start: the display of %1 does not answer.</source>
        <translation>Plenora를 시작할 수 없습니다: %1의 디스플레이가 응답하지 않습니다.</translation>
    </message>
    <message>
        <source>Plenora cannot start on %1: %2.</source>
        <translation>Plenora를 %1에서 시작할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>the Qt platform &quot;%1&quot; (%2)</source>
        <translation>Qt 플랫폼 &quot;%1&quot;(%2)</translation>
    </message>
    <message>
        <source>the Qt platform that %1 names (%2, %3)</source>
        <translation>%1이(가) 지정한 Qt 플랫폼(%2, %3)</translation>
    </message>
</context>
<context>
    <name>plenora::AboutPanel</name>
    <message>
        <source>About Plenora</source>
        <translation>Plenora 정보</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>프리웨어</translation>
    </message>
    <message>
        <source>Image and Relative Weights courtesy of NASA</source>
        <translation>이미지와 상대 무게 제공: NASA</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page</source>
        <translation>제작자 홈페이지를 엽니다</translation>
    </message>
    <message>
        <source>Software Studio</source>
        <translation>소프트웨어 스튜디오</translation>
    </message>
    <message>
        <source>Copyright © Kestrova.
All rights reserved.</source>
        <translation>Copyright © Kestrova.
모든 권리 보유.</translation>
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
        <translation>각 천체의 상대 무게를 입력하세요.</translation>
    </message>
    <message>
        <source>%1 relative weight</source>
        <translation>%1: 상대 무게</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Reset the relative weights to their defaults</source>
        <translation>상대 무게를 기본값으로 되돌리기</translation>
    </message>
    <message>
        <source>Relative weights reset to the defaults</source>
        <translation>상대 무게를 기본값으로 되돌렸습니다</translation>
    </message>
</context>
<context>
    <name>plenora::DiagonalSpinButton</name>
    <message>
        <source>Step up</source>
        <translation>늘리기</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>줄이기</translation>
    </message>
    <message>
        <source>Raises the weight by one step</source>
        <translation>무게를 한 단계 늘립니다</translation>
    </message>
    <message>
        <source>Lowers the weight by one step</source>
        <translation>무게를 한 단계 줄입니다</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>단계</translation>
    </message>
    <message>
        <source>Upper left half steps up, lower right half steps down</source>
        <translation>왼쪽 위 절반은 늘리고, 오른쪽 아래 절반은 줄입니다</translation>
    </message>
</context>
<context>
    <name>plenora::MainWindow</name>
    <message>
        <source>Change the weight in any solar system object&apos;s weight control 
to calculate what that weight would be on the other objects.</source>
        <translation>아무 천체 아래의 무게를 바꾸면
다른 천체에서는 얼마나 무거운지 알 수 있습니다.</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>조정</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Adjust the relative weights</source>
        <translation>상대 무게 조정</translation>
    </message>
    <message>
        <source>About Plenora</source>
        <translation>Plenora 정보</translation>
    </message>
    <message>
        <source>Exit Plenora</source>
        <translation>Plenora 종료</translation>
    </message>
    <message>
        <source>%1. Adjust the relative weights: %2, then reset them to their defaults: %3. About Plenora: %4.</source>
        <translation>%1. 상대 무게 조정: %2, 그다음 기본값으로 되돌리기: %3. Plenora 정보: %4.</translation>
    </message>
    <message>
        <source>%1 weight</source>
        <translation>%1: 무게</translation>
    </message>
</context>
<context>
    <name>plenora::Page</name>
    <message>
        <source>Open settings file…</source>
        <translation>설정 파일 열기…</translation>
    </message>
    <message>
        <source>Save settings file…</source>
        <translation>설정 파일 저장…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>자세히</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
</context>
</TS>
