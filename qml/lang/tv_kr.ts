<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AIAnalyzingDialog</name>
    <message>
        <location filename="../dialog/AIAnalyzingDialog.qml" line="+17"/>
        <location line="+25"/>
        <source>AI analyzing...</source>
        <translation>AI 분석 중...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>AIDialogs</name>
    <message>
        <location filename="../form/aiTools/AIDialogs.qml" line="+66"/>
        <source>Do you want to leave this page?</source>
        <translation>이 페이지에서 나가시겠습니까?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Changes won&apos;t be saved when you leave this page.</source>
        <translation>이 페이지에서 나가면 변경 내용이 저장되지 않습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>AIDownloadPageForm.ui</name>
    <message>
        <location filename="../form/aiTools/AIDownloadPageForm.ui.qml" line="+50"/>
        <source>Download progress</source>
        <translation>다운로드 진행률</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Download failed, please try again</source>
        <translation>다운로드에 실패했습니다. 다시 시도해 주세요</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Download Again</source>
        <translation>다시 다운로드</translation>
    </message>
</context>
<context>
    <name>AIEntryPage</name>
    <message>
        <location filename="../form/aiTools/AIEntryPage.qml" line="+183"/>
        <location line="+2"/>
        <location line="+6"/>
        <location line="+25"/>
        <source>Analysis failed</source>
        <translation>분석 실패</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+8"/>
        <location line="+25"/>
        <source>Please try again.</source>
        <translation>다시 시도해 주세요.</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+33"/>
        <source>Choose File</source>
        <translation>파일 선택</translation>
    </message>
</context>
<context>
    <name>AIModelManager</name>
    <message>
        <location filename="../manager/AIModelManager.qml" line="+113"/>
        <source>Cannot reach the model server.</source>
        <translation>모델 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server answered %1.</source>
        <translation>서버 응답 코드는 %1입니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The download broke off.</source>
        <translation>다운로드가 중단되었습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The model file cannot be written.</source>
        <translation>모델 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk is full.</source>
        <translation>디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The downloaded file is damaged.</source>
        <translation>다운로드한 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The downloaded file could not be checked.</source>
        <translation>다운로드한 파일을 확인할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The model could not be unpacked.</source>
        <translation>모델의 압축을 풀 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>AIProgressCancelDialog</name>
    <message>
        <location filename="../dialog/AIProgressCancelDialog.qml" line="+10"/>
        <source>Translating...</source>
        <translation>번역 중...</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>AIProgressDialog</name>
    <message>
        <location filename="../dialog/AIProgressDialog.qml" line="+10"/>
        <source>Exporting...</source>
        <translation>내보내는 중...</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../dialog/AboutDialog.qml" line="+13"/>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Version: %1</source>
        <translation>버전: %1</translation>
    </message>
</context>
<context>
    <name>AddFileFaildDialog</name>
    <message>
        <location filename="../dialog/AddFileFaildDialog.qml" line="+14"/>
        <location line="+19"/>
        <source>Unable to import the file:</source>
        <translation>파일을 가져올 수 없습니다:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Please check your file and try again later.</source>
        <translation>파일을 확인한 후 나중에 다시 시도해 주세요.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>AddFileProgressDialog</name>
    <message>
        <location filename="../dialog/AddFileProgressDialog.qml" line="+35"/>
        <location line="+30"/>
        <source>Adding files</source>
        <translation>파일 추가 중</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Adding files: </source>
        <translation>파일 추가 중: </translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>AddFilesPageForm.ui</name>
    <message>
        <location filename="../convertBaseUI/AddFilesPageForm.ui.qml" line="+15"/>
        <source>Choose Files</source>
        <translation>파일 선택</translation>
    </message>
</context>
<context>
    <name>AudioConverterFinishedPage</name>
    <message>
        <location filename="../form/audioConverter/AudioConverterFinishedPage.qml" line="+5"/>
        <source>You don&apos;t have any converted audio yet.</source>
        <translation>아직 변환된 오디오가 없습니다.</translation>
    </message>
</context>
<context>
    <name>AudioConverterIndexPage</name>
    <message>
        <location filename="../form/audioConverter/AudioConverterIndexPage.qml" line="+6"/>
        <source>Add or drag audio files here to start conversion</source>
        <translation>오디오 파일을 추가하거나 여기로 끌어와 변환을 시작하세요</translation>
    </message>
</context>
<context>
    <name>AudioConverterTabPage</name>
    <message>
        <location filename="../form/audioConverter/AudioConverterTabPage.qml" line="+10"/>
        <source>Audio Converter</source>
        <translation>오디오 변환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converting</source>
        <translation>변환 중</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>AudioConvertingPage</name>
    <message>
        <location filename="../form/audioConverter/AudioConvertingPage.qml" line="+5"/>
        <source>Convert All</source>
        <translation>모두 변환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert</source>
        <translation>변환</translation>
    </message>
</context>
<context>
    <name>AudioExtractingPage</name>
    <message>
        <location filename="../form/audioExtractor/AudioExtractingPage.qml" line="+5"/>
        <source>Extract All</source>
        <translation>모두 추출</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract</source>
        <translation>추출</translation>
    </message>
</context>
<context>
    <name>AudioExtractorFinishedPage</name>
    <message>
        <location filename="../form/audioExtractor/AudioExtractorFinishedPage.qml" line="+5"/>
        <source>You don&apos;t have any extracted audio yet.</source>
        <translation>아직 추출된 오디오가 없습니다.</translation>
    </message>
</context>
<context>
    <name>AudioExtractorIndexPage</name>
    <message>
        <location filename="../form/audioExtractor/AudioExtractorIndexPage.qml" line="+6"/>
        <source>Add or drag video files here to start extraction</source>
        <translation>동영상 파일을 추가하거나 여기로 끌어와 추출을 시작하세요</translation>
    </message>
</context>
<context>
    <name>AudioExtractorTabPage</name>
    <message>
        <location filename="../form/audioExtractor/AudioExtractorTabPage.qml" line="+10"/>
        <source>Audio Extractor</source>
        <translation>오디오 추출</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting</source>
        <translation>추출 중</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>BaseDialogTitle</name>
    <message>
        <location filename="../dialog/BaseDialogTitle.qml" line="+68"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>ColorSelector</name>
    <message>
        <location filename="../widget/ColorSelector.qml" line="+9"/>
        <source>Select Color</source>
        <translation>색 선택</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <location filename="../utils/CommonUtils.js" line="+179"/>
        <source>All Supported Formats</source>
        <translation>지원되는 모든 형식</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Supported Video Formats</source>
        <translation>지원되는 모든 동영상 형식</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Supported Audio Formats</source>
        <translation>지원되는 모든 오디오 형식</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Supported Subtitle Formats</source>
        <translation>지원되는 모든 자막 형식</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Supported Image Formats</source>
        <translation>지원되는 모든 이미지 형식</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files</source>
        <translation>모든 파일</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Rename File</source>
        <translation>파일 이름 바꾸기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The name you entered already exists. Please use a different name.</source>
        <translation>입력한 이름이 이미 있습니다. 다른 이름을 사용해 주세요.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete File</source>
        <translation>파일 삭제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to delete this file because it is in use.</source>
        <translation>이 파일은 사용 중이므로 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Playback Error</source>
        <translation>재생 오류</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The file does not exist.</source>
        <translation>파일이 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error Tips</source>
        <translation>오류 알림</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An error occurred. Please try again later.</source>
        <translation>오류가 발생했습니다. 나중에 다시 시도해 주세요.</translation>
    </message>
    <message>
        <location line="+209"/>
        <source>The source file is missing.</source>
        <translation>원본 파일이 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The source file cannot be read.</source>
        <translation>원본 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The source file ends early.</source>
        <translation>원본 파일이 중간에 끝납니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output folder is missing.</source>
        <translation>출력 폴더가 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output folder is read-only.</source>
        <translation>출력 폴더가 읽기 전용입니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough free space in the output folder.</source>
        <translation>출력 폴더의 여유 공간이 부족합니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output file name is too long.</source>
        <translation>출력 파일 이름이 너무 깁니다.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The source file ends early, at %1.</source>
        <translation>원본 파일이 %1에서 중간에 끝납니다.</translation>
    </message>
</context>
<context>
    <name>CompressConfigDialog</name>
    <message>
        <location filename="../dialog/CompressConfigDialog.qml" line="+16"/>
        <source>File Compression Settings</source>
        <translation>파일 압축 설정</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+45"/>
        <source>File Size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Small size</source>
        <translation>작은 크기</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recommended range</source>
        <translation>권장 범위</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>High quality</source>
        <translation>고화질</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+9"/>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+14"/>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Advanced Settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+8"/>
        <source>Bitrate</source>
        <translation>비트레이트</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Constant Bitrate (CBR) allows you to get a file with the exact same size.</source>
        <translation>고정 비트레이트(CBR)를 사용하면 지정한 크기와 정확히 같은 파일을 얻을 수 있습니다.</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>When selecting the Variable Bitrate (VBR), the file size cannot be predicted.</source>
        <translation>가변 비트레이트(VBR)를 선택하면 파일 크기를 예측할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Variable Bitrate (VBR) allows you to reduce the file size to between one-half and one-quarter of the original size. But the file size cannot be predicted.</source>
        <translation>가변 비트레이트(VBR)를 사용하면 파일 크기를 원본의 2분의 1에서 4분의 1까지 줄일 수 있습니다. 단, 파일 크기는 예측할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+38"/>
        <source>Encoder</source>
        <translation>인코더</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Frame rate</source>
        <translation>프레임 속도</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Sample Rate</source>
        <translation>샘플 레이트</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can preview 20s of the compressed video to check out the quality of the output file.</source>
        <translation>압축된 동영상을 20초 동안 미리 보며 출력 파일의 품질을 확인할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location filename="../form/videoCompress/CompressSetting.js" line="+82"/>
        <source>Smart Fit</source>
        <translation>자동</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <location filename="../dialog/ConfirmDialog.qml" line="+9"/>
        <source>Operation Is in Progress</source>
        <translation>작업 진행 중</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current task will be cancelled if you exit. Do you want to exit?</source>
        <translation>종료하면 현재 작업이 취소됩니다. 종료하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>Constant</name>
    <message>
        <location filename="../utils/Constant.js" line="+7"/>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High (Recommended)</source>
        <translation>높음(권장)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Variable Bitrate (VBR)</source>
        <translation>가변 비트레이트(VBR)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Constant Bitrate (CBR)</source>
        <translation>고정 비트레이트(CBR)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>DeleteFileConfirmDialog</name>
    <message>
        <location filename="../dialog/DeleteFileConfirmDialog.qml" line="+20"/>
        <source>Are you sure you want to delete the selected file?</source>
        <translation>선택한 파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to delete all the files?</source>
        <translation>모든 파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete File</source>
        <translation>파일 삭제</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>EditorOperateItem</name>
    <message>
        <location filename="../convertBaseUI/EditorOperateItem.qml" line="+53"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>Enum</name>
    <message>
        <location filename="../utils/Enum.js" line="+136"/>
        <source>Autumn</source>
        <translation>가을</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blossom</source>
        <translation>꽃</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breeze</source>
        <translation>산들바람</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Candle</source>
        <translation>촛불</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canyon</source>
        <translation>협곡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coral</source>
        <translation>산호</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dawn</source>
        <translation>새벽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dune</source>
        <translation>모래언덕</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ember</source>
        <translation>불씨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forest</source>
        <translation>숲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frost</source>
        <translation>서리</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glacier</source>
        <translation>빙하</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harbor</source>
        <translation>항구</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Honey</source>
        <translation>꿀</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ivory</source>
        <translation>아이보리</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lagoon</source>
        <translation>석호</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lavender</source>
        <translation>라벤더</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meadow</source>
        <translation>초원</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mist</source>
        <translation>안개</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moss</source>
        <translation>이끼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Night</source>
        <translation>밤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ocean</source>
        <translation>바다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pebble</source>
        <translation>조약돌</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prairie</source>
        <translation>대평원</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quartz</source>
        <translation>석영</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rust</source>
        <translation>녹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sage</source>
        <translation>세이지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sepia</source>
        <translation>세피아</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slate</source>
        <translation>슬레이트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunset</source>
        <translation>노을</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velvet</source>
        <translation>벨벳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Willow</source>
        <translation>버드나무</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Winter</source>
        <translation>겨울</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>높음</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <location filename="../dialog/ErrorDialog.qml" line="+61"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>ExportSubtitleDialog</name>
    <message>
        <location filename="../dialog/ExportSubtitleDialog.qml" line="+19"/>
        <source>Export Subtitles</source>
        <translation>자막 내보내기</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+37"/>
        <source>Output folder</source>
        <translation>출력 폴더</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Loading</source>
        <translation>불러오는 중</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No subtitles in this file</source>
        <translation>이 파일에는 자막이 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Subtitles</source>
        <translation>자막</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>GifCaption</name>
    <message>
        <location filename="../form/gifMaker/GifCaption.qml" line="+75"/>
        <source>Caption</source>
        <translation>캡션</translation>
    </message>
</context>
<context>
    <name>GifCaptionSettings</name>
    <message>
        <location filename="../form/gifMaker/GifCaptionSettings.qml" line="+22"/>
        <location line="+10"/>
        <source>Add Text</source>
        <translation>텍스트 추가</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Enter text</source>
        <translation>텍스트 입력</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Text Style</source>
        <translation>텍스트 스타일</translation>
    </message>
</context>
<context>
    <name>GifMakerP2G</name>
    <message>
        <location filename="../form/gifMaker/GifMakerP2G.qml" line="+22"/>
        <source>Click the &lt;font color=&quot;#7965FF&quot;&gt;“+” button&lt;/font&gt; to add a picture.</source>
        <translation>&lt;font color=&quot;#7965FF&quot;&gt;“+” 버튼&lt;/font&gt;을 클릭하여 사진을 추가하세요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Support deleting multiple pictures by pressing the &lt;font color=&quot;#7965FF&quot;&gt;Delete&lt;/font&gt; key.</source>
        <translation>&lt;font color=&quot;#7965FF&quot;&gt;Delete&lt;/font&gt; 키를 눌러 여러 사진을 한 번에 삭제할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Support selecting multiple pictures by pressing the &lt;font color=&quot;#7965FF&quot;&gt;Ctrl/Shift&lt;/font&gt; key.</source>
        <translation>&lt;font color=&quot;#7965FF&quot;&gt;Ctrl/Shift&lt;/font&gt; 키를 누른 채 클릭하면 여러 사진을 선택할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pressing and dragging the picture to change the play order.</source>
        <translation>사진을 끌어서 재생 순서를 바꿀 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>GifMakerP2GForm.ui</name>
    <message>
        <location filename="../form/gifMaker/GifMakerP2GForm.ui.qml" line="+11"/>
        <source>Pictures to GIF</source>
        <translation>사진으로 GIF 만들기</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Play Order</source>
        <translation>재생 순서</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Output Settings</source>
        <translation>출력 설정</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+7"/>
        <location line="+9"/>
        <source>Duration of a picture:</source>
        <translation>사진당 재생 시간:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create GIF</source>
        <translation>GIF 만들기</translation>
    </message>
</context>
<context>
    <name>GifMakerTabPage</name>
    <message>
        <location filename="../form/gifMaker/GifMakerTabPage.qml" line="+79"/>
        <source>Supported video resolution: 4096*2160 (Maximum), 128*96 (Minimum)</source>
        <translation>지원하는 동영상 해상도: 4096*2160(최대), 128*96(최소)</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Choose File</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose Files</source>
        <translation>파일 선택</translation>
    </message>
</context>
<context>
    <name>GifMakerTabPageForm.ui</name>
    <message>
        <location filename="../form/gifMaker/GifMakerTabPageForm.ui.qml" line="+36"/>
        <source>GIF Maker</source>
        <translation>GIF 만들기</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Choose File</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add a video to start making GIF.</source>
        <translation>동영상을 추가하여 GIF 만들기를 시작하세요.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add pictures to start making GIF</source>
        <translation>사진을 추가하여 GIF 만들기를 시작하세요</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supported format: PNG, JPG, JPEG and BMP</source>
        <translation>지원 형식: PNG, JPG, JPEG, BMP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Files</source>
        <translation>파일 선택</translation>
    </message>
</context>
<context>
    <name>GifMakerV2G</name>
    <message>
        <location filename="../form/gifMaker/GifMakerV2G.qml" line="+258"/>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Duration:</source>
        <translation>길이:</translation>
    </message>
</context>
<context>
    <name>GifMakerV2GForm.ui</name>
    <message>
        <location filename="../form/gifMaker/GifMakerV2GForm.ui.qml" line="+12"/>
        <source>Video to GIF</source>
        <translation>동영상으로 GIF 만들기</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Previous Frame</source>
        <translation>이전 프레임</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Next Frame</source>
        <translation>다음 프레임</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Timeline</source>
        <translation>타임라인</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+79"/>
        <location line="+4"/>
        <source>Start Time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+78"/>
        <location line="+4"/>
        <source>End Time</source>
        <translation>종료 시간</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>Duration:</source>
        <translation>길이:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Output Settings</source>
        <translation>출력 설정</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Keep original ratio</source>
        <translation>원본 비율 유지</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>Frame Rate</source>
        <translation>프레임 속도</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create GIF</source>
        <translation>GIF 만들기</translation>
    </message>
</context>
<context>
    <name>GifOrderView</name>
    <message>
        <location filename="../form/gifMaker/GifOrderView.qml" line="+39"/>
        <source>Play Order</source>
        <translation>재생 순서</translation>
    </message>
    <message>
        <location line="+295"/>
        <source>Add Pictures</source>
        <translation>사진 추가</translation>
    </message>
</context>
<context>
    <name>GifSaveTo</name>
    <message>
        <location filename="../form/gifMaker/GifSaveTo.qml" line="+19"/>
        <location line="+50"/>
        <source>Same as source</source>
        <translation>원본과 동일</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Others</source>
        <translation>다른 폴더</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+15"/>
        <location line="+21"/>
        <source>Save to</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Open folder</source>
        <translation>폴더 열기</translation>
    </message>
</context>
<context>
    <name>GifSizeBoxes</name>
    <message>
        <location filename="../form/gifMaker/GifSizeBoxes.qml" line="+36"/>
        <source>It does not support setting the output size of GIF to an odd number</source>
        <translation>GIF 출력 크기는 홀수로 설정할 수 없습니다</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Height</source>
        <translation>높이</translation>
    </message>
</context>
<context>
    <name>ItemThumbnail</name>
    <message>
        <location filename="../convertBaseUI/ItemThumbnail.qml" line="+22"/>
        <source>Play</source>
        <translation>재생</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <location filename="../menu/LanguageMenu.qml" line="+19"/>
        <source>Language</source>
        <translation>언어</translation>
    </message>
</context>
<context>
    <name>MConverterCore</name>
    <message>
        <location filename="../form/commonConverter/MConverterCore.qml" line="+43"/>
        <source>Same as source</source>
        <translation>원본과 동일</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Others</source>
        <translation>다른 폴더</translation>
    </message>
    <message>
        <location line="+555"/>
        <source>Are you sure you want to stop merging this file?</source>
        <translation>이 파일의 병합을 중지하시겠습니까?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stop Merging</source>
        <translation>병합 중지</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop Extracting</source>
        <translation>추출 중지</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to stop extracting this file?</source>
        <translation>이 파일의 추출을 중지하시겠습니까?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop Converting</source>
        <translation>변환 중지</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to stop converting this file?</source>
        <translation>이 파일의 변환을 중지하시겠습니까?</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>Don’t show this again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Delete the local file as well</source>
        <translation>로컬 파일도 삭제</translation>
    </message>
</context>
<context>
    <name>MConverterTabPage</name>
    <message>
        <location filename="../form/commonConverter/MConverterTabPage.qml" line="+138"/>
        <source>Add Files</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add Folder</source>
        <translation>폴더 추가</translation>
    </message>
</context>
<context>
    <name>MConverterTabPageForm.ui</name>
    <message>
        <location filename="../form/commonConverter/MConverterTabPageForm.ui.qml" line="+48"/>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Files</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Folder</source>
        <translation>폴더 추가</translation>
    </message>
</context>
<context>
    <name>MConvertingItem</name>
    <message>
        <location filename="../form/commonConverter/MConvertingItem.qml" line="+115"/>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Enter media name</source>
        <translation>미디어 이름 입력</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Output settings</source>
        <translation>출력 설정</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+2"/>
        <source>Move Up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+2"/>
        <source>Move Down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Merge failed. Please try again later.</source>
        <translation>병합에 실패했습니다. 나중에 다시 시도해 주세요.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conversion failed. Please try again later.</source>
        <translation>변환에 실패했습니다. 나중에 다시 시도해 주세요.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>MConvertingPage</name>
    <message>
        <location filename="../form/commonConverter/MConvertingPage.qml" line="+11"/>
        <source>Convert All</source>
        <translation>모두 변환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert</source>
        <translation>변환</translation>
    </message>
    <message>
        <location line="+69"/>
        <location line="+3"/>
        <location line="+2"/>
        <location line="+13"/>
        <source>Media Info</source>
        <translation>미디어 정보</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+3"/>
        <location line="+12"/>
        <source>Open file location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+12"/>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+12"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <location line="+19"/>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+5"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+3"/>
        <location line="+17"/>
        <location line="+2"/>
        <source>Add File</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Same as source</source>
        <translation>원본과 동일</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Start Merging</source>
        <translation>병합 시작</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Merge Files</source>
        <translation>파일 병합</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Save to</source>
        <translation>저장 위치</translation>
    </message>
</context>
<context>
    <name>MConvertingPageForm.ui</name>
    <message>
        <location filename="../form/commonConverter/MConvertingPageForm.ui.qml" line="+49"/>
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Click here to select the output format</source>
        <translation>여기를 클릭하여 출력 형식을 선택하세요</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Output format:</source>
        <translation>출력 형식:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save to:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save to</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Merge all files</source>
        <translation>모든 파일 병합</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>High-speed conversion</source>
        <translation>고속 변환</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>GPU Acceleration</source>
        <translation>GPU 가속</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>MFinishedItem</name>
    <message>
        <location filename="../form/commonConverter/MFinishedItem.qml" line="+73"/>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Enter media name</source>
        <translation>미디어 이름 입력</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open</source>
        <translation>열기</translation>
    </message>
</context>
<context>
    <name>MFinishedPage</name>
    <message>
        <location filename="../form/commonConverter/MFinishedPage.qml" line="+22"/>
        <location line="+5"/>
        <source>Media Info</source>
        <translation>미디어 정보</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+20"/>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Open file location</source>
        <translation>파일 위치 열기</translation>
    </message>
</context>
<context>
    <name>MFinishedPageForm.ui</name>
    <message>
        <location filename="../form/commonConverter/MFinishedPageForm.ui.qml" line="+30"/>
        <source>Finished files</source>
        <translation>완료된 파일</translation>
    </message>
</context>
<context>
    <name>MRowStatus</name>
    <message>
        <location filename="../form/commonConverter/MRowStatus.qml" line="+17"/>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
</context>
<context>
    <name>MSettingTable</name>
    <message>
        <location filename="../dialog/moreOptions/MSettingTable.qml" line="+30"/>
        <source>Presets</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Same as source</source>
        <translation>원본과 동일</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Smart Fit</source>
        <translation>자동</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>MTrimRangeSlider</name>
    <message>
        <location filename="../convertBaseUI/MTrimRangeSlider.qml" line="+24"/>
        <source>Trim</source>
        <translation>트림</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>End</source>
        <translation>끝</translation>
    </message>
</context>
<context>
    <name>MainPageForm.ui</name>
    <message>
        <location filename="../form/MainPageForm.ui.qml" line="+58"/>
        <source>Video Converter</source>
        <translation>동영상 변환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Compress</source>
        <translation>동영상 압축</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge</source>
        <translation>병합</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Converter</source>
        <translation>오디오 변환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Extractor</source>
        <translation>오디오 추출</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF Maker</source>
        <translation>GIF 만들기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitle Generator</source>
        <translation>자막 생성</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vocal Remover</source>
        <translation>보컬 제거</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noise Remover</source>
        <translation>노이즈 제거</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Downloader</source>
        <translation>동영상 다운로더</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
</context>
<context>
    <name>MakeGifProgressDialog</name>
    <message>
        <location filename="../dialog/MakeGifProgressDialog.qml" line="+27"/>
        <source>Are you sure you want to cancel?</source>
        <translation>취소하시겠습니까?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Congratulations!</source>
        <translation>완료되었습니다!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+85"/>
        <source>Making GIF…</source>
        <translation>GIF 만드는 중…</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>GIF making is in progress.</source>
        <translation>GIF를 만들고 있습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF made successfully!</source>
        <translation>GIF를 만들었습니다!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sorry! Failed to make GIF.</source>
        <translation>죄송합니다! GIF를 만들지 못했습니다.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>MediaInfoDialog</name>
    <message>
        <location filename="../dialog/MediaInfoDialog.qml" line="+52"/>
        <source>Basic Info</source>
        <translation>기본 정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>길이</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video Stream</source>
        <translation>비디오 스트림</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Encoder</source>
        <translation>비디오 인코더</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aspect Ratio</source>
        <translation>화면 비율</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame Rate</source>
        <translation>프레임 속도</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Bitrate</source>
        <translation>비디오 비트레이트</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audio Stream</source>
        <translation>오디오 스트림</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Encoder</source>
        <translation>오디오 인코더</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample Rate</source>
        <translation>샘플 레이트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Channel</source>
        <translation>오디오 채널</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Bitrate</source>
        <translation>오디오 비트레이트</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+17"/>
        <source>Media Info</source>
        <translation>미디어 정보</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>MergeFinishedPage</name>
    <message>
        <location filename="../form/merge/MergeFinishedPage.qml" line="+5"/>
        <source>You don&apos;t have any merged videos yet.</source>
        <translation>아직 병합된 동영상이 없습니다.</translation>
    </message>
</context>
<context>
    <name>MergeIndexPage</name>
    <message>
        <location filename="../form/merge/MergeIndexPage.qml" line="+6"/>
        <source>Add or drag files here to start merging</source>
        <translation>파일을 추가하거나 여기로 끌어와 병합을 시작하세요</translation>
    </message>
</context>
<context>
    <name>MergeTabPage</name>
    <message>
        <location filename="../form/merge/MergeTabPage.qml" line="+12"/>
        <source>Merge</source>
        <translation>병합</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merging</source>
        <translation>병합 중</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>MergingPage</name>
    <message>
        <location filename="../form/merge/MergingPage.qml" line="+5"/>
        <source>Start Merging</source>
        <translation>병합 시작</translation>
    </message>
</context>
<context>
    <name>MoreMenu</name>
    <message>
        <location filename="../menu/MoreMenu.qml" line="+9"/>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Online Help</source>
        <translation>온라인 도움말</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Technical Support</source>
        <translation>기술 지원</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>About</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>MoreOptionsDialog</name>
    <message>
        <location filename="../dialog/MoreOptionsDialog.qml" line="+31"/>
        <location line="+88"/>
        <source>More Options</source>
        <translation>추가 옵션</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Format</source>
        <translation>형식</translation>
    </message>
</context>
<context>
    <name>MoreOptionsSettingDialog</name>
    <message>
        <location filename="../dialog/MoreOptionsSettingDialog.qml" line="+23"/>
        <location line="+70"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Smart Fit</source>
        <translation>자동</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+8"/>
        <source>Title</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+6"/>
        <source>Same as source</source>
        <translation>원본과 동일</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <location line="+8"/>
        <location line="+8"/>
        <location line="+8"/>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+44"/>
        <source>Encoder</source>
        <translation>인코더</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Frame Rate</source>
        <translation>프레임 속도</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+47"/>
        <source>Bitrate</source>
        <translation>비트레이트</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+5"/>
        <location line="+5"/>
        <location line="+9"/>
        <location line="+9"/>
        <location line="+9"/>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sample Rate</source>
        <translation>샘플 레이트</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>NoiseRemoverDetailPage</name>
    <message>
        <location filename="../form/noiseRemover/NoiseRemoverDetailPage.qml" line="+8"/>
        <source>Noise Remover</source>
        <translation>노이즈 제거</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Denoise</source>
        <translation>노이즈 제거됨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>NoiseRemoverPage</name>
    <message>
        <location filename="../form/noiseRemover/NoiseRemoverPage.qml" line="+10"/>
        <source>Noise Remover</source>
        <translation>노이즈 제거</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Automatically removing background noise by AI analysis...</source>
        <translation>AI 분석으로 배경 노이즈를 자동으로 제거하는 중...</translation>
    </message>
</context>
<context>
    <name>PageLoading</name>
    <message>
        <location filename="../convertBaseUI/PageLoading.qml" line="+9"/>
        <source>Loading</source>
        <translation>불러오는 중</translation>
    </message>
</context>
<context>
    <name>PlayerDialog</name>
    <message>
        <location filename="../dialog/PlayerDialog.qml" line="+263"/>
        <source>Loading</source>
        <translation>불러오는 중</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Making the preview... %1%</source>
        <translation>미리 보기를 만드는 중... %1%</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Progress</source>
        <translation>재생 위치</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Full screen (Ctrl + Shift + F)</source>
        <translation>전체 화면 (Ctrl + Shift + F)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Window size (Esc)</source>
        <translation>창 모드 (Esc)</translation>
    </message>
</context>
<context>
    <name>SeparationDetailPage</name>
    <message>
        <location filename="../form/aiTools/SeparationDetailPage.qml" line="+52"/>
        <source>Exporting...</source>
        <translation>내보내는 중...</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Same as source</source>
        <translation>원본과 동일</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Others</source>
        <translation>다른 폴더</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+6"/>
        <source>Export failed</source>
        <translation>내보내기 실패</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>Please try again.</source>
        <translation>다시 시도해 주세요.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+79"/>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+80"/>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+10"/>
        <location line="+31"/>
        <source>Save to</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Choose folder</source>
        <translation>폴더 선택</translation>
    </message>
</context>
<context>
    <name>SeparationEntryPage</name>
    <message>
        <location filename="../form/aiTools/SeparationEntryPage.qml" line="+19"/>
        <source>Add or drag a file here to start removing</source>
        <translation>파일을 추가하거나 여기로 끌어와 제거를 시작하세요</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot add this file because it has no audio streams. Please add another one.</source>
        <translation>이 파일에는 오디오 스트림이 없어 추가할 수 없습니다. 다른 파일을 추가해 주세요.</translation>
    </message>
</context>
<context>
    <name>SplashScreenDialog</name>
    <message>
        <location filename="../dialog/SplashScreenDialog.qml" line="+47"/>
        <location line="+45"/>
        <source>Video/Audio Processing Master</source>
        <translation>동영상/오디오 처리 전문가</translation>
    </message>
</context>
<context>
    <name>SubtitleGeneratorEditPage</name>
    <message>
        <location filename="../form/subtitleGenerator/SubtitleGeneratorEditPage.qml" line="+250"/>
        <source>Translating...</source>
        <translation>번역 중...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Translate failed</source>
        <translation>번역 실패</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+72"/>
        <source>Please try again.</source>
        <translation>다시 시도해 주세요.</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Exporting...</source>
        <translation>내보내는 중...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Export failed</source>
        <translation>내보내기 실패</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Same as source</source>
        <translation>원본과 동일</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Others</source>
        <translation>다른 폴더</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Font color</source>
        <translation>글꼴 색</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Background color</source>
        <translation>배경색</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Save to</source>
        <translation>저장 위치</translation>
    </message>
</context>
<context>
    <name>SubtitleGeneratorEditPageForm.ui</name>
    <message>
        <location filename="../form/subtitleGenerator/SubtitleGeneratorEditPageForm.ui.qml" line="+61"/>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto Subtitle Generator</source>
        <translation>자동 자막 생성</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Progress</source>
        <translation>재생 위치</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Style</source>
        <translation>스타일</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+10"/>
        <source>Translate as</source>
        <translation>번역할 언어</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+6"/>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font color</source>
        <translation>글꼴 색</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+10"/>
        <source>Opacity</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Background color</source>
        <translation>배경색</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Center</source>
        <translation>가운데</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Top</source>
        <translation>위쪽</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Middle</source>
        <translation>가운데</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom</source>
        <translation>아래쪽</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Export Subtitle</source>
        <translation>자막 내보내기</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+11"/>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+9"/>
        <source>Save to</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Choose folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>SubtitleGeneratorPage</name>
    <message>
        <location filename="../form/subtitleGenerator/SubtitleGeneratorPage.qml" line="+19"/>
        <source>Auto Subtitle Generator</source>
        <translation>자동 자막 생성</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add or drag the file here to start generating</source>
        <translation>파일을 추가하거나 여기로 끌어와 생성을 시작하세요</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Automatically identifying vocals and generating subtitles by AI analysis...</source>
        <translation>AI 분석으로 음성을 자동 인식하여 자막을 생성하는 중...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot add this file because it has no audio or video streams. Please add another one.</source>
        <translation>이 파일에는 오디오 또는 비디오 스트림이 없어 추가할 수 없습니다. 다른 파일을 추가해 주세요.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Analysis complete</source>
        <translation>분석 완료</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Analysis complete, there is no vocal audio in the video</source>
        <translation>분석이 완료되었지만 동영상에 음성이 없습니다</translation>
    </message>
</context>
<context>
    <name>SubtitleRow</name>
    <message>
        <location filename="../form/subtitleGenerator/SubtitleRow.qml" line="+62"/>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Subtitle text</source>
        <translation>자막 텍스트</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <location filename="../dialog/moreOptions/Tabs.qml" line="+19"/>
        <source>Recently</source>
        <translation>최근 사용</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device</source>
        <translation>기기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Video</source>
        <translation>웹 동영상</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Categories</source>
        <translation>카테고리</translation>
    </message>
</context>
<context>
    <name>TimeBox</name>
    <message>
        <location filename="../widget/TimeBox.qml" line="+86"/>
        <source>Hours</source>
        <translation>시</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Frames</source>
        <translation>프레임</translation>
    </message>
</context>
<context>
    <name>ToolBarForm.ui</name>
    <message>
        <location filename="../form/ToolBarForm.ui.qml" line="+44"/>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <location filename="../dialog/UpdateDialog.qml" line="+23"/>
        <location line="+102"/>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>The update checker did not start.</source>
        <translation>업데이트 확인 도구가 시작되지 않았습니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No answer from the update checker.</source>
        <translation>업데이트 확인 도구에서 응답이 없습니다.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Checking for a new version, please wait...</source>
        <translation>새 버전을 확인하는 중입니다. 잠시 기다려 주세요...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Version: %1</source>
        <translation>버전: %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update Now</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Congratulations!</source>
        <translation>최신 상태입니다!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You are using the latest version.</source>
        <translation>최신 버전을 사용하고 있습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+43"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Could not check for updates</source>
        <translation>업데이트를 확인할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>VideoCompress</name>
    <message>
        <location filename="../form/videoCompress/CompressRows.js" line="+153"/>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+13"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <source>Compress</source>
        <translation>압축</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Add File</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+6"/>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+6"/>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>Media Info</source>
        <translation>미디어 정보</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+6"/>
        <source>Open file location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
</context>
<context>
    <name>VideoCompressAddFilesPage</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressAddFilesPage.qml" line="+16"/>
        <source>Add or drag video files to start compression</source>
        <translation>동영상 파일을 추가하거나 끌어와 압축을 시작하세요</translation>
    </message>
</context>
<context>
    <name>VideoCompressCore</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressCore.qml" line="+50"/>
        <source>Same as source</source>
        <translation>원본과 동일</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Others</source>
        <translation>다른 폴더</translation>
    </message>
    <message>
        <location line="+330"/>
        <source>Compression failed. Please try again later.</source>
        <translation>압축에 실패했습니다. 나중에 다시 시도해 주세요.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Stop Compressing</source>
        <translation>압축 중지</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to stop compressing this file?</source>
        <translation>이 파일의 압축을 중지하시겠습니까?</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Don’t show this again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Delete the compressed file as well</source>
        <translation>압축된 파일도 삭제</translation>
    </message>
</context>
<context>
    <name>VideoCompressResponseManager</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressResponseManager.qml" line="+232"/>
        <source>These files were not converted when the program stopped:</source>
        <translation>프로그램이 중지될 때 다음 파일은 변환되지 않았습니다:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>and %1 more</source>
        <translation>외 %1개</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>They are back in their lists to start again.</source>
        <translation>다시 시작할 수 있도록 각 목록에 되돌려 놓았습니다.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Files Not Converted</source>
        <translation>변환되지 않은 파일</translation>
    </message>
</context>
<context>
    <name>VideoCompressTabPage</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressTabPage.qml" line="+108"/>
        <source>Add Files</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add Folder</source>
        <translation>폴더 추가</translation>
    </message>
</context>
<context>
    <name>VideoCompressTabPageForm.ui</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressTabPageForm.ui.qml" line="+27"/>
        <source>Video Compress</source>
        <translation>동영상 압축</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compressing</source>
        <translation>압축 중</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Files</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Folder</source>
        <translation>폴더 추가</translation>
    </message>
</context>
<context>
    <name>VideoCompressedItem</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressedItem.qml" line="+73"/>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enter media name</source>
        <translation>미디어 이름 입력</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open</source>
        <translation>열기</translation>
    </message>
</context>
<context>
    <name>VideoCompressedPage</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressedPage.qml" line="+47"/>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media Info</source>
        <translation>미디어 정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open file location</source>
        <translation>파일 위치 열기</translation>
    </message>
</context>
<context>
    <name>VideoCompressedPageForm.ui</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressedPageForm.ui.qml" line="+21"/>
        <source>No compressed videos</source>
        <translation>압축된 동영상이 없습니다</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>VideoCompressingItem</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressingItem.qml" line="+110"/>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Enter media name</source>
        <translation>미디어 이름 입력</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Output settings</source>
        <translation>출력 설정</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Compression failed. Please try again later.</source>
        <translation>압축에 실패했습니다. 나중에 다시 시도해 주세요.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>VideoCompressingPage</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressingPage.qml" line="+130"/>
        <source>Save to</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compress</source>
        <translation>압축</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add File</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media Info</source>
        <translation>미디어 정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open file location</source>
        <translation>파일 위치 열기</translation>
    </message>
</context>
<context>
    <name>VideoCompressingPageForm.ui</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressingPageForm.ui.qml" line="+43"/>
        <location line="+8"/>
        <source>File Size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+8"/>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+10"/>
        <source>Save to</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Compress All</source>
        <translation>모두 압축</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel All</source>
        <translation>모두 취소</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Compressing</source>
        <translation>압축 중</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Changing the parameter of the selected file will cause all the files to change.</source>
        <translation>선택한 파일의 매개변수를 변경하면 모든 파일이 함께 변경됩니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>VideoConverterFinishedPage</name>
    <message>
        <location filename="../form/videoConverter/VideoConverterFinishedPage.qml" line="+5"/>
        <source>You don&apos;t have any converted videos yet.</source>
        <translation>아직 변환된 동영상이 없습니다.</translation>
    </message>
</context>
<context>
    <name>VideoConverterIndexPage</name>
    <message>
        <location filename="../form/videoConverter/VideoConverterIndexPage.qml" line="+6"/>
        <source>Add or drag video/audio files to start conversion</source>
        <translation>동영상/오디오 파일을 추가하거나 끌어와 변환을 시작하세요</translation>
    </message>
</context>
<context>
    <name>VideoConverterTabPage</name>
    <message>
        <location filename="../form/videoConverter/VideoConverterTabPage.qml" line="+10"/>
        <source>Video Converter</source>
        <translation>동영상 변환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converting</source>
        <translation>변환 중</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>VideoConvertingPage</name>
    <message>
        <location filename="../form/videoConverter/VideoConvertingPage.qml" line="+5"/>
        <source>Convert All</source>
        <translation>모두 변환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert</source>
        <translation>변환</translation>
    </message>
</context>
<context>
    <name>VideoDownLoaderPageForm.ui</name>
    <message>
        <location filename="../form/videoDownloader/VideoDownLoaderPageForm.ui.qml" line="+38"/>
        <source>Best Video Downloader to Download Video &amp; Audio from 1000+ Sites</source>
        <translation>1000개 이상의 사이트에서 동영상과 오디오를 다운로드하는 최고의 동영상 다운로더</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Get Now</source>
        <translation>지금 받기</translation>
    </message>
</context>
<context>
    <name>VideoEditorAddFilesPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorAddFilesPageForm.ui.qml" line="+8"/>
        <source>Add files to start editing</source>
        <translation>파일을 추가하여 편집을 시작하세요</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Files</source>
        <translation>파일 추가</translation>
    </message>
</context>
<context>
    <name>VideoEditorApplyAllDialog</name>
    <message>
        <location filename="../dialog/VideoEditorApplyAllDialog.qml" line="+12"/>
        <source>Apply to All</source>
        <translation>모두 적용</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Apply the current settings to all files?</source>
        <translation>현재 설정을 모든 파일에 적용하시겠습니까?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Don&apos;t show this again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>VideoEditorAudioPage</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorAudioPage.qml" line="+14"/>
        <source>Original Audio</source>
        <translation>원본 오디오</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Add Audio</source>
        <translation>오디오 추가</translation>
    </message>
</context>
<context>
    <name>VideoEditorAudioPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorAudioPageForm.ui.qml" line="+29"/>
        <source>Audio Tracks</source>
        <translation>오디오 트랙</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fade In</source>
        <translation>페이드 인</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fade Out</source>
        <translation>페이드 아웃</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove Noise</source>
        <translation>노이즈 제거</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Delay</source>
        <translation>지연</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add Audio</source>
        <translation>오디오 추가</translation>
    </message>
</context>
<context>
    <name>VideoEditorCropPage</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorCropPage.qml" line="+15"/>
        <source>Keep Original</source>
        <translation>원본 크기</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Crop Size</source>
        <translation>자르기 크기</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stretch</source>
        <translation>늘이기</translation>
    </message>
</context>
<context>
    <name>VideoEditorCropPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorCropPageForm.ui.qml" line="+30"/>
        <location line="+1"/>
        <source>Aspect Ratio</source>
        <translation>화면 비율</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Zoom</source>
        <translation>크기 조정</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rotate Left</source>
        <translation>왼쪽으로 회전</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate Right</source>
        <translation>오른쪽으로 회전</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip Horizontal</source>
        <translation>좌우 뒤집기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip Vertical</source>
        <translation>상하 뒤집기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
</context>
<context>
    <name>VideoEditorEditingPage</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorEditingPage.qml" line="+281"/>
        <source>Output folder</source>
        <translation>출력 폴더</translation>
    </message>
</context>
<context>
    <name>VideoEditorEditingPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorEditingPageForm.ui.qml" line="+45"/>
        <source>Editing</source>
        <translation>편집 중</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>File name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Media Info</source>
        <translation>미디어 정보</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export Subtitles</source>
        <translation>자막 내보내기</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restore</source>
        <translation>재개</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Merge into one video</source>
        <translation>하나의 동영상으로 병합</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Output folder</source>
        <translation>출력 폴더</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel All</source>
        <translation>모두 취소</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>VideoEditorEffectPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorEffectPageForm.ui.qml" line="+27"/>
        <location line="+1"/>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>White Balance</source>
        <translation>화이트 밸런스</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Sharpness</source>
        <translation>선명도</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Noise</source>
        <translation>노이즈</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
</context>
<context>
    <name>VideoEditorExportDialog</name>
    <message>
        <location filename="../dialog/VideoEditorExportDialog.qml" line="+18"/>
        <source>Export Settings</source>
        <translation>내보내기 설정</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+4"/>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+4"/>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Video Codec</source>
        <translation>비디오 코덱</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Frame Rate</source>
        <translation>프레임 속도</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>VideoEditorFinishedPage</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorFinishedPage.qml" line="+78"/>
        <source>Delete the local file as well</source>
        <translation>로컬 파일도 삭제</translation>
    </message>
</context>
<context>
    <name>VideoEditorFinishedPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorFinishedPageForm.ui.qml" line="+27"/>
        <source>No edited files yet</source>
        <translation>아직 편집된 파일이 없습니다</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>File name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Media Info</source>
        <translation>미디어 정보</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>VideoEditorMainPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorMainPageForm.ui.qml" line="+46"/>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Output Preview</source>
        <translation>출력 미리 보기</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Previous frame (←)</source>
        <translation>이전 프레임 (←)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play/Pause (Space)</source>
        <translation>재생/일시 정지 (Space)</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Video/Audio</source>
        <translation>동영상/오디오</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Previous (Ctrl + ←)</source>
        <translation>이전 파일 (Ctrl + ←)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Next frame (→)</source>
        <translation>다음 프레임 (→)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next (Ctrl + →)</source>
        <translation>다음 파일 (Ctrl + →)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full screen (Ctrl + Shift + F)</source>
        <translation>전체 화면 (Ctrl + Shift + F)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Trim</source>
        <translation>트림</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Crop</source>
        <translation>자르기</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Effects</source>
        <translation>효과</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Subtitle</source>
        <translation>자막</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Watermark</source>
        <translation>워터마크</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Apply to All</source>
        <translation>모두 적용</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>VideoEditorProjectsPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorProjectsPageForm.ui.qml" line="+26"/>
        <location line="+30"/>
        <source>Recently Edited</source>
        <translation>최근 편집</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Edit New File</source>
        <translation>새 파일 편집</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No projects yet</source>
        <translation>아직 프로젝트가 없습니다</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Project name</source>
        <translation>프로젝트 이름</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open</source>
        <translation>열기</translation>
    </message>
</context>
<context>
    <name>VideoEditorSaveParamsDialog</name>
    <message>
        <location filename="../dialog/VideoEditorSaveParamsDialog.qml" line="+13"/>
        <source>Save Changes</source>
        <translation>변경 내용 저장</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save the changes to this file?</source>
        <translation>이 파일의 변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Don&apos;t Save</source>
        <translation>저장 안 함</translation>
    </message>
</context>
<context>
    <name>VideoEditorSubtitlePage</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorSubtitlePage.qml" line="+35"/>
        <source>No Subtitle</source>
        <translation>자막 없음</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Add Subtitle</source>
        <translation>자막 추가</translation>
    </message>
</context>
<context>
    <name>VideoEditorSubtitlePageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorSubtitlePageForm.ui.qml" line="+28"/>
        <location line="+1"/>
        <source>Subtitle</source>
        <translation>자막</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Subtitle</source>
        <translation>자막 추가</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Font Size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Position</source>
        <translation>위치</translation>
    </message>
</context>
<context>
    <name>VideoEditorTabPage</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorTabPage.qml" line="+140"/>
        <source>Add Files</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Folder</source>
        <translation>폴더 추가</translation>
    </message>
</context>
<context>
    <name>VideoEditorTabPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorTabPageForm.ui.qml" line="+31"/>
        <source>Video Editor</source>
        <translation>동영상 편집</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Editing</source>
        <translation>편집 중</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Files</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Folder</source>
        <translation>폴더 추가</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
</context>
<context>
    <name>VideoEditorTrimPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorTrimPageForm.ui.qml" line="+38"/>
        <source>Clips</source>
        <translation>클립</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Add Clip</source>
        <translation>클립 추가</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
</context>
<context>
    <name>VideoEditorWatermarkPage</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorWatermarkPage.qml" line="+63"/>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Picture</source>
        <translation>사진</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Choose Picture</source>
        <translation>사진 선택</translation>
    </message>
</context>
<context>
    <name>VideoEditorWatermarkPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorWatermarkPageForm.ui.qml" line="+27"/>
        <location line="+1"/>
        <source>Watermark</source>
        <translation>워터마크</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Picture</source>
        <translation>사진</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose Picture</source>
        <translation>사진 선택</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+8"/>
        <source>Transparency</source>
        <translation>투명도</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+6"/>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
</context>
<context>
    <name>VocalRemoverDetailPage</name>
    <message>
        <location filename="../form/vocalRemover/VocalRemoverDetailPage.qml" line="+8"/>
        <source>Vocal Remover</source>
        <translation>보컬 제거</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Music</source>
        <translation>반주</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vocal</source>
        <translation>보컬</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export All</source>
        <translation>모두 내보내기</translation>
    </message>
</context>
<context>
    <name>VocalRemoverPage</name>
    <message>
        <location filename="../form/vocalRemover/VocalRemoverPage.qml" line="+10"/>
        <source>Vocal Remover</source>
        <translation>보컬 제거</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Automatically separating vocal and music by AI analysis...</source>
        <translation>AI 분석으로 보컬과 반주를 자동으로 분리하는 중...</translation>
    </message>
</context>
<context>
    <name>WaterMaker</name>
    <message>
        <location filename="../widget/WaterMaker.qml" line="+46"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>WaterMakerSettingDialog</name>
    <message>
        <location filename="../form/gifMaker/WaterMakerSettingDialog.qml" line="+82"/>
        <location line="+6"/>
        <source>Font Family</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+6"/>
        <source>Font Size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Color &amp; Style</source>
        <translation>색상 및 스타일</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Underline</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../main.qml" line="+231"/>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation is in progress.</source>
        <translation>작업이 진행 중입니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current task will be cancelled if you exit. Do you want to exit?</source>
        <translation>종료하면 현재 작업이 취소됩니다. 종료하시겠습니까?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Program Error</source>
        <translation>프로그램 오류</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program error. Please restart this program.</source>
        <translation>프로그램 오류가 발생했습니다. 프로그램을 다시 시작해 주세요.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disk Full</source>
        <translation>디스크 공간 부족</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot Write</source>
        <translation>쓸 수 없음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk of %1 is full. Free some space on it, then start Tarvio Veloment again.</source>
        <translation>%1의 디스크가 가득 찼습니다. 공간을 확보한 다음 Tarvio Veloment를 다시 시작해 주세요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tarvio Veloment cannot write to %1. Make it writable for your user, then start the program again.</source>
        <translation>Tarvio Veloment에서 %1에 쓸 수 없습니다. 현재 사용자에게 쓰기 권한을 준 다음 프로그램을 다시 시작해 주세요.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Presets and Lists Reset</source>
        <translation>프리셋 및 목록 초기화</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file that keeps your presets and lists was damaged. Tarvio Veloment started with a new one: your own presets and the lists of finished files are empty. The old file is kept as %1</source>
        <translation>프리셋과 목록을 저장하는 파일이 손상되었습니다. Tarvio Veloment가 새 파일로 시작되어 사용자 프리셋과 완료된 파일 목록이 비어 있습니다. 이전 파일은 다음 이름으로 보관되어 있습니다: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No Answer</source>
        <translation>응답 없음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The background service lumetd has not answered yet. Your request is still on its way, and the window shows its answer as soon as it comes. If lumetd does not answer at all, restart Tarvio Veloment.</source>
        <translation>백그라운드 서비스 lumetd가 아직 응답하지 않았습니다. 요청은 계속 진행 중이며, 응답이 오는 즉시 창에 표시됩니다. lumetd가 전혀 응답하지 않으면 Tarvio Veloment를 다시 시작해 주세요.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Delete File</source>
        <translation>파일 삭제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to delete this file because it is in use.</source>
        <translation>이 파일은 사용 중이므로 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+225"/>
        <source>Delete the local file as well</source>
        <translation>로컬 파일도 삭제</translation>
    </message>
    <message>
        <location filename="../../studio/main.cpp" line="+97"/>
        <source>Tarvio Veloment is already running.</source>
        <translation>Tarvio Veloment가 이미 실행 중입니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use its window, or quit it before you start the program again.</source>
        <translation>실행 중인 창을 사용하거나, 종료한 다음 프로그램을 다시 시작해 주세요.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tarvio Veloment cannot take its lock file %1 (%2).</source>
        <translation>Tarvio Veloment에서 잠금 파일 %1을(를) 사용할 수 없습니다(%2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file may belong to another user. Remove it, then start the program again.</source>
        <translation>이 파일은 다른 사용자의 것일 수 있습니다. 파일을 삭제한 다음 프로그램을 다시 시작해 주세요.</translation>
    </message>
</context>
<context>
    <name>shared</name>
    <message>
        <location filename="SharedTexts.js" line="+8"/>
        <source>Video Converter</source>
        <translation>동영상 변환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Compress</source>
        <translation>동영상 압축</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge</source>
        <translation>병합</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Converter</source>
        <translation>오디오 변환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Extractor</source>
        <translation>오디오 추출</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF Maker</source>
        <translation>GIF 만들기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitle Generator</source>
        <translation>자막 생성</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vocal Remover</source>
        <translation>보컬 제거</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noise Remover</source>
        <translation>노이즈 제거</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Downloader</source>
        <translation>동영상 다운로더</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Subtitle Generator</source>
        <translation>자동 자막 생성</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window</source>
        <translation>창</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technical Support</source>
        <translation>기술 지원</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Online Help</source>
        <translation>온라인 도움말</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add File</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation is in progress.</source>
        <translation>작업이 진행 중입니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation Is in Progress</source>
        <translation>작업 진행 중</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current task will be cancelled if you exit. Do you want to exit?</source>
        <translation>종료하면 현재 작업이 취소됩니다. 종료하시겠습니까?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program Error</source>
        <translation>프로그램 오류</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program error. Please restart this program.</source>
        <oldsource>Program error, Please Restart this program.</oldsource>
        <translation>프로그램 오류가 발생했습니다. 프로그램을 다시 시작해 주세요.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Tips</source>
        <translation>오류 알림</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An error occurred. Please try again later.</source>
        <oldsource>An error occurred, Please try again later.</oldsource>
        <translation>오류가 발생했습니다. 나중에 다시 시도해 주세요.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete File</source>
        <translation>파일 삭제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to delete this file because it is in use.</source>
        <translation>이 파일은 사용 중이므로 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename File</source>
        <translation>파일 이름 바꾸기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The name you entered already exists. Please use a different name.</source>
        <translation>입력한 이름이 이미 있습니다. 다른 이름을 사용해 주세요.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Playback Error</source>
        <translation>재생 오류</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file does not exist.</source>
        <translation>파일이 없습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete the selected file?</source>
        <translation>선택한 파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete all the files?</source>
        <translation>모든 파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the local file as well</source>
        <translation>로컬 파일도 삭제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video/Audio Processing Master</source>
        <translation>동영상/오디오 처리 전문가</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version: %1</source>
        <oldsource>Version:</oldsource>
        <translation>버전: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking for a new version, please wait...</source>
        <translation>새 버전을 확인하는 중입니다. 잠시 기다려 주세요...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update Now</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Congratulations!</source>
        <translation>완료되었습니다!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are using the latest version.</source>
        <translation>최신 버전을 사용하고 있습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More Options</source>
        <translation>추가 옵션</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recently</source>
        <translation>최근 사용</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device</source>
        <translation>기기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Video</source>
        <translation>웹 동영상</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same as source</source>
        <translation>원본과 동일</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smart Fit</source>
        <translation>자동</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder</source>
        <translation>인코더</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame Rate</source>
        <translation>프레임 속도</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitrate</source>
        <translation>비트레이트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample Rate</source>
        <translation>샘플 레이트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media Info</source>
        <translation>미디어 정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic Info</source>
        <translation>기본 정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>길이</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exporting...</source>
        <translation>내보내는 중...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI analyzing...</source>
        <translation>AI 분석 중...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Translating...</source>
        <translation>번역 중...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose File</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert All</source>
        <translation>모두 변환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge Files</source>
        <translation>파일 병합</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract All</source>
        <translation>모두 추출</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Merging</source>
        <translation>병합 시작</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert</source>
        <translation>변환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract</source>
        <translation>추출</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converting</source>
        <translation>변환 중</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting</source>
        <translation>추출 중</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merging</source>
        <translation>병합 중</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High (Recommended)</source>
        <translation>높음(권장)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variable Bitrate (VBR)</source>
        <translation>가변 비트레이트(VBR)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Constant Bitrate (CBR)</source>
        <translation>고정 비트레이트(CBR)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
</TS>
