<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AIAnalyzingDialog</name>
    <message>
        <location filename="../dialog/AIAnalyzingDialog.qml" line="+17"/>
        <location line="+25"/>
        <source>AI analyzing...</source>
        <translation>AI 分析中...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AIDialogs</name>
    <message>
        <location filename="../form/aiTools/AIDialogs.qml" line="+66"/>
        <source>Do you want to leave this page?</source>
        <translation>確定要離開此頁面嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Changes won&apos;t be saved when you leave this page.</source>
        <translation>離開此頁面後，所做的變更將不會儲存。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>AIDownloadPageForm.ui</name>
    <message>
        <location filename="../form/aiTools/AIDownloadPageForm.ui.qml" line="+50"/>
        <source>Download progress</source>
        <translation>下載進度</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Download failed, please try again</source>
        <translation>下載失敗，請再試一次</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Download Again</source>
        <translation>重新下載</translation>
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
        <translation>分析失敗</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+8"/>
        <location line="+25"/>
        <source>Please try again.</source>
        <translation>請再試一次。</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+33"/>
        <source>Choose File</source>
        <translation>選擇檔案</translation>
    </message>
</context>
<context>
    <name>AIModelManager</name>
    <message>
        <location filename="../manager/AIModelManager.qml" line="+113"/>
        <source>Cannot reach the model server.</source>
        <translation>無法連線至模型伺服器。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server answered %1.</source>
        <translation>伺服器傳回狀態碼 %1。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The download broke off.</source>
        <translation>下載已中斷。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The model file cannot be written.</source>
        <translation>無法寫入模型檔案。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk is full.</source>
        <translation>磁碟已滿。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The downloaded file is damaged.</source>
        <translation>下載的檔案已損毀。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The downloaded file could not be checked.</source>
        <translation>無法驗證下載的檔案。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The model could not be unpacked.</source>
        <translation>無法解壓縮模型。</translation>
    </message>
</context>
<context>
    <name>AIProgressCancelDialog</name>
    <message>
        <location filename="../dialog/AIProgressCancelDialog.qml" line="+10"/>
        <source>Translating...</source>
        <translation>正在翻譯...</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AIProgressDialog</name>
    <message>
        <location filename="../dialog/AIProgressDialog.qml" line="+10"/>
        <source>Exporting...</source>
        <translation>正在匯出...</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../dialog/AboutDialog.qml" line="+13"/>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
</context>
<context>
    <name>AddFileFaildDialog</name>
    <message>
        <location filename="../dialog/AddFileFaildDialog.qml" line="+14"/>
        <location line="+19"/>
        <source>Unable to import the file:</source>
        <translation>無法匯入檔案：</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Please check your file and try again later.</source>
        <translation>請檢查檔案，稍後再試一次。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>AddFileProgressDialog</name>
    <message>
        <location filename="../dialog/AddFileProgressDialog.qml" line="+35"/>
        <location line="+30"/>
        <source>Adding files</source>
        <translation>正在新增檔案</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Adding files: </source>
        <translation>正在新增檔案：</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AddFilesPageForm.ui</name>
    <message>
        <location filename="../convertBaseUI/AddFilesPageForm.ui.qml" line="+15"/>
        <source>Choose Files</source>
        <translation>選擇檔案</translation>
    </message>
</context>
<context>
    <name>AudioConverterFinishedPage</name>
    <message>
        <location filename="../form/audioConverter/AudioConverterFinishedPage.qml" line="+5"/>
        <source>You don&apos;t have any converted audio yet.</source>
        <translation>目前沒有已轉換的音訊。</translation>
    </message>
</context>
<context>
    <name>AudioConverterIndexPage</name>
    <message>
        <location filename="../form/audioConverter/AudioConverterIndexPage.qml" line="+6"/>
        <source>Add or drag audio files here to start conversion</source>
        <translation>新增或拖曳音訊檔案到此處以開始轉換</translation>
    </message>
</context>
<context>
    <name>AudioConverterTabPage</name>
    <message>
        <location filename="../form/audioConverter/AudioConverterTabPage.qml" line="+10"/>
        <source>Audio Converter</source>
        <translation>音訊轉檔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converting</source>
        <translation>轉換中</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
</context>
<context>
    <name>AudioConvertingPage</name>
    <message>
        <location filename="../form/audioConverter/AudioConvertingPage.qml" line="+5"/>
        <source>Convert All</source>
        <translation>全部轉換</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert</source>
        <translation>轉換</translation>
    </message>
</context>
<context>
    <name>AudioExtractingPage</name>
    <message>
        <location filename="../form/audioExtractor/AudioExtractingPage.qml" line="+5"/>
        <source>Extract All</source>
        <translation>全部擷取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract</source>
        <translation>擷取</translation>
    </message>
</context>
<context>
    <name>AudioExtractorFinishedPage</name>
    <message>
        <location filename="../form/audioExtractor/AudioExtractorFinishedPage.qml" line="+5"/>
        <source>You don&apos;t have any extracted audio yet.</source>
        <translation>目前沒有已擷取的音訊。</translation>
    </message>
</context>
<context>
    <name>AudioExtractorIndexPage</name>
    <message>
        <location filename="../form/audioExtractor/AudioExtractorIndexPage.qml" line="+6"/>
        <source>Add or drag video files here to start extraction</source>
        <translation>新增或拖曳影片檔案到此處以開始擷取</translation>
    </message>
</context>
<context>
    <name>AudioExtractorTabPage</name>
    <message>
        <location filename="../form/audioExtractor/AudioExtractorTabPage.qml" line="+10"/>
        <source>Audio Extractor</source>
        <translation>音訊擷取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting</source>
        <translation>擷取中</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
</context>
<context>
    <name>BaseDialogTitle</name>
    <message>
        <location filename="../dialog/BaseDialogTitle.qml" line="+68"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>ColorSelector</name>
    <message>
        <location filename="../widget/ColorSelector.qml" line="+9"/>
        <source>Select Color</source>
        <translation>選擇色彩</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <location filename="../utils/CommonUtils.js" line="+179"/>
        <source>All Supported Formats</source>
        <translation>所有支援的格式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Supported Video Formats</source>
        <translation>所有支援的影片格式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Supported Audio Formats</source>
        <translation>所有支援的音訊格式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Supported Subtitle Formats</source>
        <translation>所有支援的字幕格式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Supported Image Formats</source>
        <translation>所有支援的圖片格式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files</source>
        <translation>所有檔案</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Rename File</source>
        <translation>重新命名檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The name you entered already exists. Please use a different name.</source>
        <translation>輸入的名稱已存在，請使用其他名稱。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete File</source>
        <translation>刪除檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to delete this file because it is in use.</source>
        <translation>此檔案正在使用中，無法刪除。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Playback Error</source>
        <translation>播放錯誤</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The file does not exist.</source>
        <translation>檔案不存在。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error Tips</source>
        <translation>錯誤提示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An error occurred. Please try again later.</source>
        <translation>發生錯誤，請稍後再試。</translation>
    </message>
    <message>
        <location line="+209"/>
        <source>The source file is missing.</source>
        <translation>來源檔案不存在。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The source file cannot be read.</source>
        <translation>無法讀取來源檔案。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The source file ends early.</source>
        <translation>來源檔案提前結束。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output folder is missing.</source>
        <translation>輸出資料夾不存在。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output folder is read-only.</source>
        <translation>輸出資料夾為唯讀。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough free space in the output folder.</source>
        <translation>輸出資料夾的可用空間不足。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output file name is too long.</source>
        <translation>輸出檔案名稱過長。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The source file ends early, at %1.</source>
        <translation>來源檔案在 %1 處提前結束。</translation>
    </message>
</context>
<context>
    <name>CompressConfigDialog</name>
    <message>
        <location filename="../dialog/CompressConfigDialog.qml" line="+16"/>
        <source>File Compression Settings</source>
        <translation>檔案壓縮設定</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+45"/>
        <source>File Size</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Small size</source>
        <translation>小檔案</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recommended range</source>
        <translation>建議範圍</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>High quality</source>
        <translation>高畫質</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+9"/>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+14"/>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Advanced Settings</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+8"/>
        <source>Bitrate</source>
        <translation>位元速率</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Constant Bitrate (CBR) allows you to get a file with the exact same size.</source>
        <translation>使用固定位元速率 (CBR) 可得到與設定大小完全相同的檔案。</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>When selecting the Variable Bitrate (VBR), the file size cannot be predicted.</source>
        <translation>選擇可變位元速率 (VBR) 時，無法預估檔案大小。</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Variable Bitrate (VBR) allows you to reduce the file size to between one-half and one-quarter of the original size. But the file size cannot be predicted.</source>
        <translation>使用可變位元速率 (VBR) 可將檔案縮小至原始大小的二分之一到四分之一，但無法預估檔案大小。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Video</source>
        <translation>視訊</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+38"/>
        <source>Encoder</source>
        <translation>編碼器</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Frame rate</source>
        <translation>影格速率</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Sample Rate</source>
        <translation>取樣率</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Channel</source>
        <translation>聲道</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can preview 20s of the compressed video to check out the quality of the output file.</source>
        <translation>可預覽壓縮後影片的 20 秒片段，以檢查輸出檔案的品質。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location filename="../form/videoCompress/CompressSetting.js" line="+82"/>
        <source>Smart Fit</source>
        <translation>自動</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <location filename="../dialog/ConfirmDialog.qml" line="+9"/>
        <source>Operation Is in Progress</source>
        <translation>作業正在進行中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current task will be cancelled if you exit. Do you want to exit?</source>
        <translation>結束將會取消目前的工作。確定要結束嗎？</translation>
    </message>
</context>
<context>
    <name>Constant</name>
    <message>
        <location filename="../utils/Constant.js" line="+7"/>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High (Recommended)</source>
        <translation>高（建議）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Variable Bitrate (VBR)</source>
        <translation>可變位元速率 (VBR)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Constant Bitrate (CBR)</source>
        <translation>固定位元速率 (CBR)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>None</source>
        <translation>無</translation>
    </message>
</context>
<context>
    <name>DeleteFileConfirmDialog</name>
    <message>
        <location filename="../dialog/DeleteFileConfirmDialog.qml" line="+20"/>
        <source>Are you sure you want to delete the selected file?</source>
        <translation>確定要刪除選取的檔案嗎？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to delete all the files?</source>
        <translation>確定要刪除所有檔案嗎？</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete File</source>
        <translation>刪除檔案</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>EditorOperateItem</name>
    <message>
        <location filename="../convertBaseUI/EditorOperateItem.qml" line="+53"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>Enum</name>
    <message>
        <location filename="../utils/Enum.js" line="+136"/>
        <source>Autumn</source>
        <translation>秋日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blossom</source>
        <translation>花開</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breeze</source>
        <translation>微風</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Candle</source>
        <translation>燭光</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canyon</source>
        <translation>峽谷</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coral</source>
        <translation>珊瑚</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dawn</source>
        <translation>黎明</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dune</source>
        <translation>沙丘</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ember</source>
        <translation>餘燼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forest</source>
        <translation>森林</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frost</source>
        <translation>霜降</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glacier</source>
        <translation>冰川</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harbor</source>
        <translation>港灣</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Honey</source>
        <translation>蜂蜜</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ivory</source>
        <translation>象牙</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lagoon</source>
        <translation>潟湖</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lavender</source>
        <translation>薰衣草</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meadow</source>
        <translation>草地</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mist</source>
        <translation>薄霧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moss</source>
        <translation>苔蘚</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Night</source>
        <translation>夜晚</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ocean</source>
        <translation>海洋</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pebble</source>
        <translation>卵石</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prairie</source>
        <translation>大草原</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quartz</source>
        <translation>石英</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rust</source>
        <translation>鐵鏽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sage</source>
        <translation>鼠尾草</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sepia</source>
        <translation>棕褐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slate</source>
        <translation>石板</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunset</source>
        <translation>日落</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velvet</source>
        <translation>天鵝絨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Willow</source>
        <translation>垂柳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Winter</source>
        <translation>冬日</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <location filename="../dialog/ErrorDialog.qml" line="+61"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>ExportSubtitleDialog</name>
    <message>
        <location filename="../dialog/ExportSubtitleDialog.qml" line="+19"/>
        <source>Export Subtitles</source>
        <translation>匯出字幕</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+37"/>
        <source>Output folder</source>
        <translation>輸出資料夾</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Loading</source>
        <translation>正在載入</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No subtitles in this file</source>
        <translation>此檔案沒有字幕</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GifCaption</name>
    <message>
        <location filename="../form/gifMaker/GifCaption.qml" line="+75"/>
        <source>Caption</source>
        <translation>文字</translation>
    </message>
</context>
<context>
    <name>GifCaptionSettings</name>
    <message>
        <location filename="../form/gifMaker/GifCaptionSettings.qml" line="+22"/>
        <location line="+10"/>
        <source>Add Text</source>
        <translation>新增文字</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Enter text</source>
        <translation>輸入文字</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Text Style</source>
        <translation>文字樣式</translation>
    </message>
</context>
<context>
    <name>GifMakerP2G</name>
    <message>
        <location filename="../form/gifMaker/GifMakerP2G.qml" line="+22"/>
        <source>Click the &lt;font color=&quot;#7965FF&quot;&gt;“+” button&lt;/font&gt; to add a picture.</source>
        <translation>按一下&lt;font color=&quot;#7965FF&quot;&gt;「+」按鈕&lt;/font&gt;新增圖片。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Support deleting multiple pictures by pressing the &lt;font color=&quot;#7965FF&quot;&gt;Delete&lt;/font&gt; key.</source>
        <translation>按 &lt;font color=&quot;#7965FF&quot;&gt;Delete&lt;/font&gt; 鍵可一次刪除多張圖片。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Support selecting multiple pictures by pressing the &lt;font color=&quot;#7965FF&quot;&gt;Ctrl/Shift&lt;/font&gt; key.</source>
        <translation>按住 &lt;font color=&quot;#7965FF&quot;&gt;Ctrl/Shift&lt;/font&gt; 鍵可選取多張圖片。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pressing and dragging the picture to change the play order.</source>
        <translation>按住並拖曳圖片可調整播放順序。</translation>
    </message>
</context>
<context>
    <name>GifMakerP2GForm.ui</name>
    <message>
        <location filename="../form/gifMaker/GifMakerP2GForm.ui.qml" line="+11"/>
        <source>Pictures to GIF</source>
        <translation>圖片轉 GIF</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Play Order</source>
        <translation>播放順序</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Output Settings</source>
        <translation>輸出設定</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+7"/>
        <location line="+9"/>
        <source>Duration of a picture:</source>
        <translation>每張圖片時間長度：</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create GIF</source>
        <translation>製作 GIF</translation>
    </message>
</context>
<context>
    <name>GifMakerTabPage</name>
    <message>
        <location filename="../form/gifMaker/GifMakerTabPage.qml" line="+79"/>
        <source>Supported video resolution: 4096*2160 (Maximum), 128*96 (Minimum)</source>
        <translation>支援的影片解析度：4096*2160（最大），128*96（最小）</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Choose File</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose Files</source>
        <translation>選擇檔案</translation>
    </message>
</context>
<context>
    <name>GifMakerTabPageForm.ui</name>
    <message>
        <location filename="../form/gifMaker/GifMakerTabPageForm.ui.qml" line="+36"/>
        <source>GIF Maker</source>
        <translation>GIF 製作</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Choose File</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add a video to start making GIF.</source>
        <translation>新增影片以開始製作 GIF。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add pictures to start making GIF</source>
        <translation>新增圖片以開始製作 GIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supported format: PNG, JPG, JPEG and BMP</source>
        <translation>支援格式：PNG、JPG、JPEG 和 BMP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Files</source>
        <translation>選擇檔案</translation>
    </message>
</context>
<context>
    <name>GifMakerV2G</name>
    <message>
        <location filename="../form/gifMaker/GifMakerV2G.qml" line="+258"/>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Duration:</source>
        <translation>長度：</translation>
    </message>
</context>
<context>
    <name>GifMakerV2GForm.ui</name>
    <message>
        <location filename="../form/gifMaker/GifMakerV2GForm.ui.qml" line="+12"/>
        <source>Video to GIF</source>
        <translation>影片轉 GIF</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Previous Frame</source>
        <translation>上一個影格</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Next Frame</source>
        <translation>下一個影格</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Timeline</source>
        <translation>時間軸</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+79"/>
        <location line="+4"/>
        <source>Start Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+78"/>
        <location line="+4"/>
        <source>End Time</source>
        <translation>結束時間</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>Duration:</source>
        <translation>長度：</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Output Settings</source>
        <translation>輸出設定</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Keep original ratio</source>
        <translation>保持原始比例</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>Frame Rate</source>
        <translation>影格速率</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create GIF</source>
        <translation>製作 GIF</translation>
    </message>
</context>
<context>
    <name>GifOrderView</name>
    <message>
        <location filename="../form/gifMaker/GifOrderView.qml" line="+39"/>
        <source>Play Order</source>
        <translation>播放順序</translation>
    </message>
    <message>
        <location line="+295"/>
        <source>Add Pictures</source>
        <translation>新增圖片</translation>
    </message>
</context>
<context>
    <name>GifSaveTo</name>
    <message>
        <location filename="../form/gifMaker/GifSaveTo.qml" line="+19"/>
        <location line="+50"/>
        <source>Same as source</source>
        <translation>與原始檔案相同</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Others</source>
        <translation>其他資料夾</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+15"/>
        <location line="+21"/>
        <source>Save to</source>
        <translation>儲存至</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Open folder</source>
        <translation>開啟資料夾</translation>
    </message>
</context>
<context>
    <name>GifSizeBoxes</name>
    <message>
        <location filename="../form/gifMaker/GifSizeBoxes.qml" line="+36"/>
        <source>It does not support setting the output size of GIF to an odd number</source>
        <translation>不支援將 GIF 的輸出尺寸設為奇數</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
</context>
<context>
    <name>ItemThumbnail</name>
    <message>
        <location filename="../convertBaseUI/ItemThumbnail.qml" line="+22"/>
        <source>Play</source>
        <translation>播放</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <location filename="../menu/LanguageMenu.qml" line="+19"/>
        <source>Language</source>
        <translation>語言</translation>
    </message>
</context>
<context>
    <name>MConverterCore</name>
    <message>
        <location filename="../form/commonConverter/MConverterCore.qml" line="+43"/>
        <source>Same as source</source>
        <translation>與原始檔案相同</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Others</source>
        <translation>其他資料夾</translation>
    </message>
    <message>
        <location line="+555"/>
        <source>Are you sure you want to stop merging this file?</source>
        <translation>確定要停止合併此檔案嗎？</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stop Merging</source>
        <translation>停止合併</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop Extracting</source>
        <translation>停止擷取</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to stop extracting this file?</source>
        <translation>確定要停止擷取此檔案嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop Converting</source>
        <translation>停止轉換</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to stop converting this file?</source>
        <translation>確定要停止轉換此檔案嗎？</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>Don’t show this again</source>
        <translation>不再顯示</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Delete the local file as well</source>
        <translation>同時刪除本機檔案</translation>
    </message>
</context>
<context>
    <name>MConverterTabPage</name>
    <message>
        <location filename="../form/commonConverter/MConverterTabPage.qml" line="+138"/>
        <source>Add Files</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add Folder</source>
        <translation>新增資料夾</translation>
    </message>
</context>
<context>
    <name>MConverterTabPageForm.ui</name>
    <message>
        <location filename="../form/commonConverter/MConverterTabPageForm.ui.qml" line="+48"/>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Files</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Folder</source>
        <translation>新增資料夾</translation>
    </message>
</context>
<context>
    <name>MConvertingItem</name>
    <message>
        <location filename="../form/commonConverter/MConvertingItem.qml" line="+115"/>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Enter media name</source>
        <translation>輸入媒體名稱</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Output settings</source>
        <translation>輸出設定</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+2"/>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+2"/>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Merge failed. Please try again later.</source>
        <translation>合併失敗，請稍後再試。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conversion failed. Please try again later.</source>
        <translation>轉換失敗，請稍後再試。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>MConvertingPage</name>
    <message>
        <location filename="../form/commonConverter/MConvertingPage.qml" line="+11"/>
        <source>Convert All</source>
        <translation>全部轉換</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert</source>
        <translation>轉換</translation>
    </message>
    <message>
        <location line="+69"/>
        <location line="+3"/>
        <location line="+2"/>
        <location line="+13"/>
        <source>Media Info</source>
        <translation>媒體資訊</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+3"/>
        <location line="+12"/>
        <source>Open file location</source>
        <translation>開啟檔案位置</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+12"/>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+12"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <location line="+19"/>
        <source>Delete All</source>
        <translation>全部刪除</translation>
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
        <translation>新增檔案</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Same as source</source>
        <translation>與原始檔案相同</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Start Merging</source>
        <translation>開始合併</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Merge Files</source>
        <translation>合併檔案</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Save to</source>
        <translation>儲存至</translation>
    </message>
</context>
<context>
    <name>MConvertingPageForm.ui</name>
    <message>
        <location filename="../form/commonConverter/MConvertingPageForm.ui.qml" line="+49"/>
        <source>Files</source>
        <translation>檔案</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Click here to select the output format</source>
        <translation>按一下這裡選擇輸出格式</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Output format:</source>
        <translation>輸出格式：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save to:</source>
        <translation>儲存至：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save to</source>
        <translation>儲存至</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Merge all files</source>
        <translation>合併所有檔案</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>High-speed conversion</source>
        <translation>高速轉換</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>GPU Acceleration</source>
        <translation>GPU 加速</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MFinishedItem</name>
    <message>
        <location filename="../form/commonConverter/MFinishedItem.qml" line="+73"/>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Enter media name</source>
        <translation>輸入媒體名稱</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
</context>
<context>
    <name>MFinishedPage</name>
    <message>
        <location filename="../form/commonConverter/MFinishedPage.qml" line="+22"/>
        <location line="+5"/>
        <source>Media Info</source>
        <translation>媒體資訊</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+20"/>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Open file location</source>
        <translation>開啟檔案位置</translation>
    </message>
</context>
<context>
    <name>MFinishedPageForm.ui</name>
    <message>
        <location filename="../form/commonConverter/MFinishedPageForm.ui.qml" line="+30"/>
        <source>Finished files</source>
        <translation>已完成的檔案</translation>
    </message>
</context>
<context>
    <name>MRowStatus</name>
    <message>
        <location filename="../form/commonConverter/MRowStatus.qml" line="+17"/>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
</context>
<context>
    <name>MSettingTable</name>
    <message>
        <location filename="../dialog/moreOptions/MSettingTable.qml" line="+30"/>
        <source>Presets</source>
        <translation>預設集</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Same as source</source>
        <translation>與原始檔案相同</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Smart Fit</source>
        <translation>自動</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>MTrimRangeSlider</name>
    <message>
        <location filename="../convertBaseUI/MTrimRangeSlider.qml" line="+24"/>
        <source>Trim</source>
        <translation>修剪</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>End</source>
        <translation>結束</translation>
    </message>
</context>
<context>
    <name>MainPageForm.ui</name>
    <message>
        <location filename="../form/MainPageForm.ui.qml" line="+58"/>
        <source>Video Converter</source>
        <translation>影片轉檔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Compress</source>
        <translation>影片壓縮</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge</source>
        <translation>影片合併</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Converter</source>
        <translation>音訊轉檔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Extractor</source>
        <translation>音訊擷取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF Maker</source>
        <translation>GIF 製作</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitle Generator</source>
        <translation>字幕產生器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vocal Remover</source>
        <translation>人聲消除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noise Remover</source>
        <translation>音訊降噪</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Downloader</source>
        <translation>影片下載器</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
</context>
<context>
    <name>MakeGifProgressDialog</name>
    <message>
        <location filename="../dialog/MakeGifProgressDialog.qml" line="+27"/>
        <source>Are you sure you want to cancel?</source>
        <translation>確定要取消嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Congratulations!</source>
        <translation>恭喜！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+85"/>
        <source>Making GIF…</source>
        <translation>正在製作 GIF…</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>GIF making is in progress.</source>
        <translation>正在製作 GIF。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF made successfully!</source>
        <translation>GIF 製作成功！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sorry! Failed to make GIF.</source>
        <translation>很抱歉！GIF 製作失敗。</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>MediaInfoDialog</name>
    <message>
        <location filename="../dialog/MediaInfoDialog.qml" line="+52"/>
        <source>Basic Info</source>
        <translation>基本資訊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Size</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>時間長度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video Stream</source>
        <translation>視訊串流</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Encoder</source>
        <translation>視訊編碼器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aspect Ratio</source>
        <translation>長寬比</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame Rate</source>
        <translation>影格速率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Bitrate</source>
        <translation>視訊位元速率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audio Stream</source>
        <translation>音訊串流</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Encoder</source>
        <translation>音訊編碼器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample Rate</source>
        <translation>取樣率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Channel</source>
        <translation>音訊聲道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Bitrate</source>
        <translation>音訊位元速率</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+17"/>
        <source>Media Info</source>
        <translation>媒體資訊</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>MergeFinishedPage</name>
    <message>
        <location filename="../form/merge/MergeFinishedPage.qml" line="+5"/>
        <source>You don&apos;t have any merged videos yet.</source>
        <translation>目前沒有已合併的影片。</translation>
    </message>
</context>
<context>
    <name>MergeIndexPage</name>
    <message>
        <location filename="../form/merge/MergeIndexPage.qml" line="+6"/>
        <source>Add or drag files here to start merging</source>
        <translation>新增或拖曳檔案到此處以開始合併</translation>
    </message>
</context>
<context>
    <name>MergeTabPage</name>
    <message>
        <location filename="../form/merge/MergeTabPage.qml" line="+12"/>
        <source>Merge</source>
        <translation>影片合併</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merging</source>
        <translation>合併中</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
</context>
<context>
    <name>MergingPage</name>
    <message>
        <location filename="../form/merge/MergingPage.qml" line="+5"/>
        <source>Start Merging</source>
        <translation>開始合併</translation>
    </message>
</context>
<context>
    <name>MoreMenu</name>
    <message>
        <location filename="../menu/MoreMenu.qml" line="+9"/>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Online Help</source>
        <translation>線上說明</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Technical Support</source>
        <translation>技術支援</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>About</source>
        <translation>關於</translation>
    </message>
</context>
<context>
    <name>MoreOptionsDialog</name>
    <message>
        <location filename="../dialog/MoreOptionsDialog.qml" line="+31"/>
        <location line="+88"/>
        <source>More Options</source>
        <translation>更多選項</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Format</source>
        <translation>格式</translation>
    </message>
</context>
<context>
    <name>MoreOptionsSettingDialog</name>
    <message>
        <location filename="../dialog/MoreOptionsSettingDialog.qml" line="+23"/>
        <location line="+70"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Smart Fit</source>
        <translation>自動</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+8"/>
        <source>Title</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+6"/>
        <source>Same as source</source>
        <translation>與原始檔案相同</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <location line="+8"/>
        <location line="+8"/>
        <location line="+8"/>
        <source>Video</source>
        <translation>視訊</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+44"/>
        <source>Encoder</source>
        <translation>編碼器</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Frame Rate</source>
        <translation>影格速率</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+47"/>
        <source>Bitrate</source>
        <translation>位元速率</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+5"/>
        <location line="+5"/>
        <location line="+9"/>
        <location line="+9"/>
        <location line="+9"/>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Channel</source>
        <translation>聲道</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sample Rate</source>
        <translation>取樣率</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>NoiseRemoverDetailPage</name>
    <message>
        <location filename="../form/noiseRemover/NoiseRemoverDetailPage.qml" line="+8"/>
        <source>Noise Remover</source>
        <translation>音訊降噪</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Denoise</source>
        <translation>降噪後</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
</context>
<context>
    <name>NoiseRemoverPage</name>
    <message>
        <location filename="../form/noiseRemover/NoiseRemoverPage.qml" line="+10"/>
        <source>Noise Remover</source>
        <translation>音訊降噪</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Automatically removing background noise by AI analysis...</source>
        <translation>正在透過 AI 分析自動去除背景噪音...</translation>
    </message>
</context>
<context>
    <name>PageLoading</name>
    <message>
        <location filename="../convertBaseUI/PageLoading.qml" line="+9"/>
        <source>Loading</source>
        <translation>正在載入</translation>
    </message>
</context>
<context>
    <name>PlayerDialog</name>
    <message>
        <location filename="../dialog/PlayerDialog.qml" line="+263"/>
        <source>Loading</source>
        <translation>正在載入</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Making the preview... %1%</source>
        <translation>正在產生預覽... %1%</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Full screen (Ctrl + Shift + F)</source>
        <translation>全螢幕 (Ctrl + Shift + F)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Window size (Esc)</source>
        <translation>結束全螢幕 (Esc)</translation>
    </message>
</context>
<context>
    <name>SeparationDetailPage</name>
    <message>
        <location filename="../form/aiTools/SeparationDetailPage.qml" line="+52"/>
        <source>Exporting...</source>
        <translation>正在匯出...</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Same as source</source>
        <translation>與原始檔案相同</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Others</source>
        <translation>其他資料夾</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+6"/>
        <source>Export failed</source>
        <translation>匯出失敗</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>Please try again.</source>
        <translation>請再試一次。</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+79"/>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+80"/>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+10"/>
        <location line="+31"/>
        <source>Save to</source>
        <translation>儲存至</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Choose folder</source>
        <translation>選擇資料夾</translation>
    </message>
</context>
<context>
    <name>SeparationEntryPage</name>
    <message>
        <location filename="../form/aiTools/SeparationEntryPage.qml" line="+19"/>
        <source>Add or drag a file here to start removing</source>
        <translation>新增或拖曳檔案到此處以開始處理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot add this file because it has no audio streams. Please add another one.</source>
        <translation>無法新增此檔案，因為它沒有音訊串流。請新增其他檔案。</translation>
    </message>
</context>
<context>
    <name>SplashScreenDialog</name>
    <message>
        <location filename="../dialog/SplashScreenDialog.qml" line="+47"/>
        <location line="+45"/>
        <source>Video/Audio Processing Master</source>
        <translation>影音處理專家</translation>
    </message>
</context>
<context>
    <name>SubtitleGeneratorEditPage</name>
    <message>
        <location filename="../form/subtitleGenerator/SubtitleGeneratorEditPage.qml" line="+250"/>
        <source>Translating...</source>
        <translation>正在翻譯...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Translate failed</source>
        <translation>翻譯失敗</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+72"/>
        <source>Please try again.</source>
        <translation>請再試一次。</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Exporting...</source>
        <translation>正在匯出...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Export failed</source>
        <translation>匯出失敗</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Same as source</source>
        <translation>與原始檔案相同</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Others</source>
        <translation>其他資料夾</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Font color</source>
        <translation>字型色彩</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Background color</source>
        <translation>背景色彩</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Save to</source>
        <translation>儲存至</translation>
    </message>
</context>
<context>
    <name>SubtitleGeneratorEditPageForm.ui</name>
    <message>
        <location filename="../form/subtitleGenerator/SubtitleGeneratorEditPageForm.ui.qml" line="+61"/>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto Subtitle Generator</source>
        <translation>自動產生字幕</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Style</source>
        <translation>樣式</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+10"/>
        <source>Translate as</source>
        <translation>翻譯為</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+6"/>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font color</source>
        <translation>字型色彩</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+10"/>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Background color</source>
        <translation>背景色彩</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Left</source>
        <translation>靠左</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>靠右</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Top</source>
        <translation>上方</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Middle</source>
        <translation>中間</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom</source>
        <translation>下方</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Export Subtitle</source>
        <translation>匯出字幕</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+11"/>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+9"/>
        <source>Save to</source>
        <translation>儲存至</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Choose folder</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
</context>
<context>
    <name>SubtitleGeneratorPage</name>
    <message>
        <location filename="../form/subtitleGenerator/SubtitleGeneratorPage.qml" line="+19"/>
        <source>Auto Subtitle Generator</source>
        <translation>自動產生字幕</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add or drag the file here to start generating</source>
        <translation>新增或拖曳檔案到此處以開始產生</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Automatically identifying vocals and generating subtitles by AI analysis...</source>
        <translation>正在透過 AI 分析自動辨識人聲並產生字幕...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot add this file because it has no audio or video streams. Please add another one.</source>
        <translation>無法新增此檔案，因為它沒有音訊或視訊串流。請新增其他檔案。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Analysis complete</source>
        <translation>分析完成</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Analysis complete, there is no vocal audio in the video</source>
        <translation>分析完成，影片中沒有人聲</translation>
    </message>
</context>
<context>
    <name>SubtitleRow</name>
    <message>
        <location filename="../form/subtitleGenerator/SubtitleRow.qml" line="+62"/>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Subtitle text</source>
        <translation>字幕文字</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <location filename="../dialog/moreOptions/Tabs.qml" line="+19"/>
        <source>Recently</source>
        <translation>最近使用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Video</source>
        <translation>網路影片</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Categories</source>
        <translation>類別</translation>
    </message>
</context>
<context>
    <name>TimeBox</name>
    <message>
        <location filename="../widget/TimeBox.qml" line="+86"/>
        <source>Hours</source>
        <translation>時</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Frames</source>
        <translation>影格</translation>
    </message>
</context>
<context>
    <name>ToolBarForm.ui</name>
    <message>
        <location filename="../form/ToolBarForm.ui.qml" line="+44"/>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <location filename="../dialog/UpdateDialog.qml" line="+23"/>
        <location line="+102"/>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>The update checker did not start.</source>
        <translation>更新檢查程式未能啟動。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No answer from the update checker.</source>
        <translation>更新檢查程式沒有回應。</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Checking for a new version, please wait...</source>
        <translation>正在檢查新版本，請稍候...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Congratulations!</source>
        <translation>恭喜！</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You are using the latest version.</source>
        <translation>目前已是最新版本。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+43"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Could not check for updates</source>
        <translation>無法檢查更新</translation>
    </message>
</context>
<context>
    <name>VideoCompress</name>
    <message>
        <location filename="../form/videoCompress/CompressRows.js" line="+153"/>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+13"/>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <source>Compress</source>
        <translation>壓縮</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Add File</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+6"/>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+6"/>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>Media Info</source>
        <translation>媒體資訊</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+6"/>
        <source>Open file location</source>
        <translation>開啟檔案位置</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
</context>
<context>
    <name>VideoCompressAddFilesPage</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressAddFilesPage.qml" line="+16"/>
        <source>Add or drag video files to start compression</source>
        <translation>新增或拖曳影片檔案以開始壓縮</translation>
    </message>
</context>
<context>
    <name>VideoCompressCore</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressCore.qml" line="+50"/>
        <source>Same as source</source>
        <translation>與原始檔案相同</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Others</source>
        <translation>其他資料夾</translation>
    </message>
    <message>
        <location line="+330"/>
        <source>Compression failed. Please try again later.</source>
        <translation>壓縮失敗，請稍後再試。</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Stop Compressing</source>
        <translation>停止壓縮</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to stop compressing this file?</source>
        <translation>確定要停止壓縮此檔案嗎？</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Don’t show this again</source>
        <translation>不再顯示</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Delete the compressed file as well</source>
        <translation>同時刪除壓縮後的檔案</translation>
    </message>
</context>
<context>
    <name>VideoCompressResponseManager</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressResponseManager.qml" line="+232"/>
        <source>These files were not converted when the program stopped:</source>
        <translation>程式停止時，以下檔案未轉換：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>and %1 more</source>
        <translation>以及其他 %1 個</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>They are back in their lists to start again.</source>
        <translation>這些檔案已放回各自的清單，可以重新開始。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Files Not Converted</source>
        <translation>未轉換的檔案</translation>
    </message>
</context>
<context>
    <name>VideoCompressTabPage</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressTabPage.qml" line="+108"/>
        <source>Add Files</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add Folder</source>
        <translation>新增資料夾</translation>
    </message>
</context>
<context>
    <name>VideoCompressTabPageForm.ui</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressTabPageForm.ui.qml" line="+27"/>
        <source>Video Compress</source>
        <translation>影片壓縮</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compressing</source>
        <translation>壓縮中</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Files</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Folder</source>
        <translation>新增資料夾</translation>
    </message>
</context>
<context>
    <name>VideoCompressedItem</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressedItem.qml" line="+73"/>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enter media name</source>
        <translation>輸入媒體名稱</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
</context>
<context>
    <name>VideoCompressedPage</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressedPage.qml" line="+47"/>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media Info</source>
        <translation>媒體資訊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open file location</source>
        <translation>開啟檔案位置</translation>
    </message>
</context>
<context>
    <name>VideoCompressedPageForm.ui</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressedPageForm.ui.qml" line="+21"/>
        <source>No compressed videos</source>
        <translation>目前沒有已壓縮的影片</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
</context>
<context>
    <name>VideoCompressingItem</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressingItem.qml" line="+110"/>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Enter media name</source>
        <translation>輸入媒體名稱</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Output settings</source>
        <translation>輸出設定</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Compression failed. Please try again later.</source>
        <translation>壓縮失敗，請稍後再試。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>VideoCompressingPage</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressingPage.qml" line="+130"/>
        <source>Save to</source>
        <translation>儲存至</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compress</source>
        <translation>壓縮</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add File</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media Info</source>
        <translation>媒體資訊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open file location</source>
        <translation>開啟檔案位置</translation>
    </message>
</context>
<context>
    <name>VideoCompressingPageForm.ui</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressingPageForm.ui.qml" line="+43"/>
        <location line="+8"/>
        <source>File Size</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+8"/>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+10"/>
        <source>Save to</source>
        <translation>儲存至</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Compress All</source>
        <translation>全部壓縮</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel All</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Compressing</source>
        <translation>壓縮中</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Changing the parameter of the selected file will cause all the files to change.</source>
        <translation>變更所選檔案的參數將會同時變更所有檔案。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>VideoConverterFinishedPage</name>
    <message>
        <location filename="../form/videoConverter/VideoConverterFinishedPage.qml" line="+5"/>
        <source>You don&apos;t have any converted videos yet.</source>
        <translation>目前沒有已轉換的影片。</translation>
    </message>
</context>
<context>
    <name>VideoConverterIndexPage</name>
    <message>
        <location filename="../form/videoConverter/VideoConverterIndexPage.qml" line="+6"/>
        <source>Add or drag video/audio files to start conversion</source>
        <translation>新增或拖曳影片/音訊檔案以開始轉換</translation>
    </message>
</context>
<context>
    <name>VideoConverterTabPage</name>
    <message>
        <location filename="../form/videoConverter/VideoConverterTabPage.qml" line="+10"/>
        <source>Video Converter</source>
        <translation>影片轉檔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converting</source>
        <translation>轉換中</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
</context>
<context>
    <name>VideoConvertingPage</name>
    <message>
        <location filename="../form/videoConverter/VideoConvertingPage.qml" line="+5"/>
        <source>Convert All</source>
        <translation>全部轉換</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert</source>
        <translation>轉換</translation>
    </message>
</context>
<context>
    <name>VideoDownLoaderPageForm.ui</name>
    <message>
        <location filename="../form/videoDownloader/VideoDownLoaderPageForm.ui.qml" line="+38"/>
        <source>Best Video Downloader to Download Video &amp; Audio from 1000+ Sites</source>
        <translation>最佳影片下載工具，可從 1000 多個網站下載影片與音訊</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Get Now</source>
        <translation>立即取得</translation>
    </message>
</context>
<context>
    <name>VideoEditorAddFilesPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorAddFilesPageForm.ui.qml" line="+8"/>
        <source>Add files to start editing</source>
        <translation>新增檔案以開始編輯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Files</source>
        <translation>新增檔案</translation>
    </message>
</context>
<context>
    <name>VideoEditorApplyAllDialog</name>
    <message>
        <location filename="../dialog/VideoEditorApplyAllDialog.qml" line="+12"/>
        <source>Apply to All</source>
        <translation>全部套用</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Apply the current settings to all files?</source>
        <translation>要將目前的設定套用至所有檔案嗎？</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Don&apos;t show this again</source>
        <translation>不再顯示</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>VideoEditorAudioPage</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorAudioPage.qml" line="+14"/>
        <source>Original Audio</source>
        <translation>原始音訊</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Add Audio</source>
        <translation>新增音訊</translation>
    </message>
</context>
<context>
    <name>VideoEditorAudioPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorAudioPageForm.ui.qml" line="+29"/>
        <source>Audio Tracks</source>
        <translation>音軌</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fade In</source>
        <translation>淡入</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fade Out</source>
        <translation>淡出</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove Noise</source>
        <translation>降噪</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Delay</source>
        <translation>延遲</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add Audio</source>
        <translation>新增音訊</translation>
    </message>
</context>
<context>
    <name>VideoEditorCropPage</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorCropPage.qml" line="+15"/>
        <source>Keep Original</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Crop Size</source>
        <translation>裁切尺寸</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stretch</source>
        <translation>延展</translation>
    </message>
</context>
<context>
    <name>VideoEditorCropPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorCropPageForm.ui.qml" line="+30"/>
        <location line="+1"/>
        <source>Aspect Ratio</source>
        <translation>長寬比</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rotate Left</source>
        <translation>向左旋轉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate Right</source>
        <translation>向右旋轉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip Horizontal</source>
        <translation>水平翻轉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip Vertical</source>
        <translation>垂直翻轉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
</context>
<context>
    <name>VideoEditorEditingPage</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorEditingPage.qml" line="+281"/>
        <source>Output folder</source>
        <translation>輸出資料夾</translation>
    </message>
</context>
<context>
    <name>VideoEditorEditingPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorEditingPageForm.ui.qml" line="+45"/>
        <source>Editing</source>
        <translation>編輯中</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>File name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Media Info</source>
        <translation>媒體資訊</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export Subtitles</source>
        <translation>匯出字幕</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restore</source>
        <translation>繼續</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Merge into one video</source>
        <translation>合併成一個影片</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Output folder</source>
        <translation>輸出資料夾</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel All</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
</context>
<context>
    <name>VideoEditorEffectPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorEffectPageForm.ui.qml" line="+27"/>
        <location line="+1"/>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Contrast</source>
        <translation>對比</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>White Balance</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Sharpness</source>
        <translation>銳利度</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Noise</source>
        <translation>雜訊</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Filter</source>
        <translation>濾鏡</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
</context>
<context>
    <name>VideoEditorExportDialog</name>
    <message>
        <location filename="../dialog/VideoEditorExportDialog.qml" line="+18"/>
        <source>Export Settings</source>
        <translation>匯出設定</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+4"/>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+4"/>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Video Codec</source>
        <translation>視訊編碼</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Frame Rate</source>
        <translation>影格速率</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>VideoEditorFinishedPage</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorFinishedPage.qml" line="+78"/>
        <source>Delete the local file as well</source>
        <translation>同時刪除本機檔案</translation>
    </message>
</context>
<context>
    <name>VideoEditorFinishedPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorFinishedPageForm.ui.qml" line="+27"/>
        <source>No edited files yet</source>
        <translation>目前沒有已編輯的檔案</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>File name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Media Info</source>
        <translation>媒體資訊</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>VideoEditorMainPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorMainPageForm.ui.qml" line="+46"/>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Files</source>
        <translation>檔案</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Output Preview</source>
        <translation>輸出預覽</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Previous frame (←)</source>
        <translation>上一個影格 (←)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play/Pause (Space)</source>
        <translation>播放/暫停 (空白鍵)</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Video/Audio</source>
        <translation>影片/音訊</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Previous (Ctrl + ←)</source>
        <translation>上一個檔案 (Ctrl + ←)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Next frame (→)</source>
        <translation>下一個影格 (→)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next (Ctrl + →)</source>
        <translation>下一個檔案 (Ctrl + →)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full screen (Ctrl + Shift + F)</source>
        <translation>全螢幕 (Ctrl + Shift + F)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Trim</source>
        <translation>修剪</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Crop</source>
        <translation>裁切</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Effects</source>
        <translation>效果</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Subtitle</source>
        <translation>字幕</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Watermark</source>
        <translation>浮水印</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Apply to All</source>
        <translation>全部套用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>VideoEditorProjectsPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorProjectsPageForm.ui.qml" line="+26"/>
        <location line="+30"/>
        <source>Recently Edited</source>
        <translation>最近編輯</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Edit New File</source>
        <translation>編輯新檔案</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No projects yet</source>
        <translation>目前沒有專案</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Project name</source>
        <translation>專案名稱</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
</context>
<context>
    <name>VideoEditorSaveParamsDialog</name>
    <message>
        <location filename="../dialog/VideoEditorSaveParamsDialog.qml" line="+13"/>
        <source>Save Changes</source>
        <translation>儲存變更</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save the changes to this file?</source>
        <translation>要儲存對此檔案的變更嗎？</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Don&apos;t Save</source>
        <translation>不儲存</translation>
    </message>
</context>
<context>
    <name>VideoEditorSubtitlePage</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorSubtitlePage.qml" line="+35"/>
        <source>No Subtitle</source>
        <translation>無字幕</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Color</source>
        <translation>色彩</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Add Subtitle</source>
        <translation>新增字幕</translation>
    </message>
</context>
<context>
    <name>VideoEditorSubtitlePageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorSubtitlePageForm.ui.qml" line="+28"/>
        <location line="+1"/>
        <source>Subtitle</source>
        <translation>字幕</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Subtitle</source>
        <translation>新增字幕</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Font Size</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>Color</source>
        <translation>色彩</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Position</source>
        <translation>位置</translation>
    </message>
</context>
<context>
    <name>VideoEditorTabPage</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorTabPage.qml" line="+140"/>
        <source>Add Files</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Folder</source>
        <translation>新增資料夾</translation>
    </message>
</context>
<context>
    <name>VideoEditorTabPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorTabPageForm.ui.qml" line="+31"/>
        <source>Video Editor</source>
        <translation>影片編輯</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Editing</source>
        <translation>編輯中</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Files</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
</context>
<context>
    <name>VideoEditorTrimPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorTrimPageForm.ui.qml" line="+38"/>
        <source>Clips</source>
        <translation>片段</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Add Clip</source>
        <translation>新增片段</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
</context>
<context>
    <name>VideoEditorWatermarkPage</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorWatermarkPage.qml" line="+63"/>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Choose Picture</source>
        <translation>選擇圖片</translation>
    </message>
</context>
<context>
    <name>VideoEditorWatermarkPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorWatermarkPageForm.ui.qml" line="+27"/>
        <location line="+1"/>
        <source>Watermark</source>
        <translation>浮水印</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose Picture</source>
        <translation>選擇圖片</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+8"/>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+6"/>
        <source>Text</source>
        <translation>文字</translation>
    </message>
</context>
<context>
    <name>VocalRemoverDetailPage</name>
    <message>
        <location filename="../form/vocalRemover/VocalRemoverDetailPage.qml" line="+8"/>
        <source>Vocal Remover</source>
        <translation>人聲消除</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Music</source>
        <translation>伴奏</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vocal</source>
        <translation>人聲</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export All</source>
        <translation>全部匯出</translation>
    </message>
</context>
<context>
    <name>VocalRemoverPage</name>
    <message>
        <location filename="../form/vocalRemover/VocalRemoverPage.qml" line="+10"/>
        <source>Vocal Remover</source>
        <translation>人聲消除</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Automatically separating vocal and music by AI analysis...</source>
        <translation>正在透過 AI 分析自動分離人聲與伴奏...</translation>
    </message>
</context>
<context>
    <name>WaterMaker</name>
    <message>
        <location filename="../widget/WaterMaker.qml" line="+46"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>WaterMakerSettingDialog</name>
    <message>
        <location filename="../form/gifMaker/WaterMakerSettingDialog.qml" line="+82"/>
        <location line="+6"/>
        <source>Font Family</source>
        <translation>字型</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+6"/>
        <source>Font Size</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Color &amp; Style</source>
        <translation>色彩與樣式</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../main.qml" line="+231"/>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation is in progress.</source>
        <translation>作業正在進行中。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current task will be cancelled if you exit. Do you want to exit?</source>
        <translation>結束將會取消目前的工作。確定要結束嗎？</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Program Error</source>
        <translation>程式錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program error. Please restart this program.</source>
        <translation>程式發生錯誤，請重新啟動本程式。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disk Full</source>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot Write</source>
        <translation>無法寫入</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk of %1 is full. Free some space on it, then start Tarvio Veloment again.</source>
        <translation>%1 所在的磁碟已滿。請釋放一些空間，然後重新啟動 Tarvio Veloment。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tarvio Veloment cannot write to %1. Make it writable for your user, then start the program again.</source>
        <translation>Tarvio Veloment 無法寫入 %1。請為您的使用者開放寫入權限，然後重新啟動本程式。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Presets and Lists Reset</source>
        <translation>預設集與清單已重設</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file that keeps your presets and lists was damaged. Tarvio Veloment started with a new one: your own presets and the lists of finished files are empty. The old file is kept as %1</source>
        <translation>儲存您的預設集與清單的檔案已損毀。Tarvio Veloment 已使用新檔案啟動：您的自訂預設集與已完成檔案清單皆為空。舊檔案已保留為 %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No Answer</source>
        <translation>無回應</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The background service lumetd has not answered yet. Your request is still on its way, and the window shows its answer as soon as it comes. If lumetd does not answer at all, restart Tarvio Veloment.</source>
        <translation>背景服務 lumetd 尚未回應。您的要求仍在處理中，回應一到，視窗就會顯示。若 lumetd 始終沒有回應，請重新啟動 Tarvio Veloment。</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Delete File</source>
        <translation>刪除檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to delete this file because it is in use.</source>
        <translation>此檔案正在使用中，無法刪除。</translation>
    </message>
    <message>
        <location line="+225"/>
        <source>Delete the local file as well</source>
        <translation>同時刪除本機檔案</translation>
    </message>
    <message>
        <location filename="../../studio/main.cpp" line="+97"/>
        <source>Tarvio Veloment is already running.</source>
        <translation>Tarvio Veloment 已在執行中。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use its window, or quit it before you start the program again.</source>
        <translation>請使用已開啟的視窗，或先結束後再重新啟動本程式。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tarvio Veloment cannot take its lock file %1 (%2).</source>
        <translation>Tarvio Veloment 無法取得其鎖定檔 %1（%2）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file may belong to another user. Remove it, then start the program again.</source>
        <translation>該檔案可能屬於其他使用者。請將其刪除，然後重新啟動本程式。</translation>
    </message>
</context>
<context>
    <name>shared</name>
    <message>
        <location filename="SharedTexts.js" line="+8"/>
        <source>Video Converter</source>
        <translation>影片轉檔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Compress</source>
        <translation>影片壓縮</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge</source>
        <translation>影片合併</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Converter</source>
        <translation>音訊轉檔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Extractor</source>
        <translation>音訊擷取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF Maker</source>
        <translation>GIF 製作</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitle Generator</source>
        <translation>字幕產生器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vocal Remover</source>
        <translation>人聲消除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noise Remover</source>
        <translation>音訊降噪</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Downloader</source>
        <translation>影片下載器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Subtitle Generator</source>
        <translation>自動產生字幕</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window</source>
        <translation>視窗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technical Support</source>
        <translation>技術支援</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Online Help</source>
        <translation>線上說明</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add File</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation is in progress.</source>
        <translation>作業正在進行中。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation Is in Progress</source>
        <translation>作業正在進行中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current task will be cancelled if you exit. Do you want to exit?</source>
        <translation>結束將會取消目前的工作。確定要結束嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program Error</source>
        <translation>程式錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program error. Please restart this program.</source>
        <oldsource>Program error, Please Restart this program.</oldsource>
        <translation>程式發生錯誤，請重新啟動本程式。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Tips</source>
        <translation>錯誤提示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An error occurred. Please try again later.</source>
        <oldsource>An error occurred, Please try again later.</oldsource>
        <translation>發生錯誤，請稍後再試。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete File</source>
        <translation>刪除檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to delete this file because it is in use.</source>
        <translation>此檔案正在使用中，無法刪除。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename File</source>
        <translation>重新命名檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The name you entered already exists. Please use a different name.</source>
        <translation>輸入的名稱已存在，請使用其他名稱。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Playback Error</source>
        <translation>播放錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file does not exist.</source>
        <translation>檔案不存在。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete the selected file?</source>
        <translation>確定要刪除選取的檔案嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete all the files?</source>
        <translation>確定要刪除所有檔案嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the local file as well</source>
        <translation>同時刪除本機檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video/Audio Processing Master</source>
        <translation>影音處理專家</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version: %1</source>
        <oldsource>Version:</oldsource>
        <translation>版本：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking for a new version, please wait...</source>
        <translation>正在檢查新版本，請稍候...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Congratulations!</source>
        <translation>恭喜！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are using the latest version.</source>
        <translation>目前已是最新版本。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More Options</source>
        <translation>更多選項</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recently</source>
        <translation>最近使用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video</source>
        <translation>視訊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Video</source>
        <translation>網路影片</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same as source</source>
        <translation>與原始檔案相同</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smart Fit</source>
        <translation>自動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder</source>
        <translation>編碼器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame Rate</source>
        <translation>影格速率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitrate</source>
        <translation>位元速率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel</source>
        <translation>聲道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample Rate</source>
        <translation>取樣率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media Info</source>
        <translation>媒體資訊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic Info</source>
        <translation>基本資訊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Size</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>時間長度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exporting...</source>
        <translation>正在匯出...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI analyzing...</source>
        <translation>AI 分析中...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Translating...</source>
        <translation>正在翻譯...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Files</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose File</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert All</source>
        <translation>全部轉換</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge Files</source>
        <translation>合併檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract All</source>
        <translation>全部擷取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Merging</source>
        <translation>開始合併</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert</source>
        <translation>轉換</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract</source>
        <translation>擷取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converting</source>
        <translation>轉換中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting</source>
        <translation>擷取中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merging</source>
        <translation>合併中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High (Recommended)</source>
        <translation>高（建議）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variable Bitrate (VBR)</source>
        <translation>可變位元速率 (VBR)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Constant Bitrate (CBR)</source>
        <translation>固定位元速率 (CBR)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>無</translation>
    </message>
</context>
</TS>
