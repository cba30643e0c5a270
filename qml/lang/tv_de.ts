<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AIAnalyzingDialog</name>
    <message>
        <location filename="../dialog/AIAnalyzingDialog.qml" line="+17"/>
        <location line="+25"/>
        <source>AI analyzing...</source>
        <translation>KI-Analyse läuft...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AIDialogs</name>
    <message>
        <location filename="../form/aiTools/AIDialogs.qml" line="+66"/>
        <source>Do you want to leave this page?</source>
        <translation>Möchten Sie diese Seite verlassen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Changes won&apos;t be saved when you leave this page.</source>
        <translation>Wenn Sie diese Seite verlassen, werden die Änderungen nicht gespeichert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>AIDownloadPageForm.ui</name>
    <message>
        <location filename="../form/aiTools/AIDownloadPageForm.ui.qml" line="+50"/>
        <source>Download progress</source>
        <translation>Download-Fortschritt</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Download failed, please try again</source>
        <translation>Download fehlgeschlagen, bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Download Again</source>
        <translation>Erneut herunterladen</translation>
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
        <translation>Analyse fehlgeschlagen</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+8"/>
        <location line="+25"/>
        <source>Please try again.</source>
        <translation>Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+33"/>
        <source>Choose File</source>
        <translation>Datei auswählen</translation>
    </message>
</context>
<context>
    <name>AIModelManager</name>
    <message>
        <location filename="../manager/AIModelManager.qml" line="+113"/>
        <source>Cannot reach the model server.</source>
        <translation>Der Modellserver ist nicht erreichbar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server answered %1.</source>
        <translation>Der Server antwortete mit %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The download broke off.</source>
        <translation>Der Download wurde abgebrochen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The model file cannot be written.</source>
        <translation>Die Modelldatei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The downloaded file is damaged.</source>
        <translation>Die heruntergeladene Datei ist beschädigt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The downloaded file could not be checked.</source>
        <translation>Die heruntergeladene Datei konnte nicht geprüft werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The model could not be unpacked.</source>
        <translation>Das Modell konnte nicht entpackt werden.</translation>
    </message>
</context>
<context>
    <name>AIProgressCancelDialog</name>
    <message>
        <location filename="../dialog/AIProgressCancelDialog.qml" line="+10"/>
        <source>Translating...</source>
        <translation>Wird übersetzt...</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AIProgressDialog</name>
    <message>
        <location filename="../dialog/AIProgressDialog.qml" line="+10"/>
        <source>Exporting...</source>
        <translation>Wird exportiert...</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../dialog/AboutDialog.qml" line="+13"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
</context>
<context>
    <name>AddFileFaildDialog</name>
    <message>
        <location filename="../dialog/AddFileFaildDialog.qml" line="+14"/>
        <location line="+19"/>
        <source>Unable to import the file:</source>
        <translation>Die Datei kann nicht importiert werden:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Please check your file and try again later.</source>
        <translation>Bitte überprüfen Sie die Datei und versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AddFileProgressDialog</name>
    <message>
        <location filename="../dialog/AddFileProgressDialog.qml" line="+35"/>
        <location line="+30"/>
        <source>Adding files</source>
        <translation>Dateien werden hinzugefügt</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Adding files: </source>
        <translation>Dateien werden hinzugefügt: </translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AddFilesPageForm.ui</name>
    <message>
        <location filename="../convertBaseUI/AddFilesPageForm.ui.qml" line="+15"/>
        <source>Choose Files</source>
        <translation>Dateien auswählen</translation>
    </message>
</context>
<context>
    <name>AudioConverterFinishedPage</name>
    <message>
        <location filename="../form/audioConverter/AudioConverterFinishedPage.qml" line="+5"/>
        <source>You don&apos;t have any converted audio yet.</source>
        <translation>Sie haben noch keine konvertierten Audiodateien.</translation>
    </message>
</context>
<context>
    <name>AudioConverterIndexPage</name>
    <message>
        <location filename="../form/audioConverter/AudioConverterIndexPage.qml" line="+6"/>
        <source>Add or drag audio files here to start conversion</source>
        <translation>Audiodateien hinzufügen oder hierher ziehen, um die Konvertierung zu starten</translation>
    </message>
</context>
<context>
    <name>AudioConverterTabPage</name>
    <message>
        <location filename="../form/audioConverter/AudioConverterTabPage.qml" line="+10"/>
        <source>Audio Converter</source>
        <translation>Audio-Konverter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converting</source>
        <translation>Konvertierung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>AudioConvertingPage</name>
    <message>
        <location filename="../form/audioConverter/AudioConvertingPage.qml" line="+5"/>
        <source>Convert All</source>
        <translation>Alle konvertieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
</context>
<context>
    <name>AudioExtractingPage</name>
    <message>
        <location filename="../form/audioExtractor/AudioExtractingPage.qml" line="+5"/>
        <source>Extract All</source>
        <translation>Alle extrahieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract</source>
        <translation>Extrahieren</translation>
    </message>
</context>
<context>
    <name>AudioExtractorFinishedPage</name>
    <message>
        <location filename="../form/audioExtractor/AudioExtractorFinishedPage.qml" line="+5"/>
        <source>You don&apos;t have any extracted audio yet.</source>
        <translation>Sie haben noch keine extrahierten Audiodateien.</translation>
    </message>
</context>
<context>
    <name>AudioExtractorIndexPage</name>
    <message>
        <location filename="../form/audioExtractor/AudioExtractorIndexPage.qml" line="+6"/>
        <source>Add or drag video files here to start extraction</source>
        <translation>Videodateien hinzufügen oder hierher ziehen, um die Extraktion zu starten</translation>
    </message>
</context>
<context>
    <name>AudioExtractorTabPage</name>
    <message>
        <location filename="../form/audioExtractor/AudioExtractorTabPage.qml" line="+10"/>
        <source>Audio Extractor</source>
        <translation>Audio-Extraktor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting</source>
        <translation>Extraktion</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>BaseDialogTitle</name>
    <message>
        <location filename="../dialog/BaseDialogTitle.qml" line="+68"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ColorSelector</name>
    <message>
        <location filename="../widget/ColorSelector.qml" line="+9"/>
        <source>Select Color</source>
        <translation>Farbe auswählen</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <location filename="../utils/CommonUtils.js" line="+179"/>
        <source>All Supported Formats</source>
        <translation>Alle unterstützten Formate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Supported Video Formats</source>
        <translation>Alle unterstützten Videoformate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Supported Audio Formats</source>
        <translation>Alle unterstützten Audioformate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Supported Subtitle Formats</source>
        <translation>Alle unterstützten Untertitelformate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Supported Image Formats</source>
        <translation>Alle unterstützten Bildformate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Rename File</source>
        <translation>Datei umbenennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The name you entered already exists. Please use a different name.</source>
        <translation>Der eingegebene Name existiert bereits. Bitte verwenden Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete File</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to delete this file because it is in use.</source>
        <translation>Diese Datei kann nicht gelöscht werden, da sie gerade verwendet wird.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Playback Error</source>
        <translation>Wiedergabefehler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error Tips</source>
        <translation>Fehlerhinweis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An error occurred. Please try again later.</source>
        <translation>Ein Fehler ist aufgetreten. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <location line="+209"/>
        <source>The source file is missing.</source>
        <translation>Die Quelldatei fehlt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The source file cannot be read.</source>
        <translation>Die Quelldatei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The source file ends early.</source>
        <translation>Die Quelldatei endet vorzeitig.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output folder is missing.</source>
        <translation>Der Ausgabeordner fehlt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output folder is read-only.</source>
        <translation>Der Ausgabeordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough free space in the output folder.</source>
        <translation>Im Ausgabeordner ist nicht genügend freier Speicherplatz.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output file name is too long.</source>
        <translation>Der Name der Ausgabedatei ist zu lang.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The source file ends early, at %1.</source>
        <translation>Die Quelldatei endet vorzeitig, bei %1.</translation>
    </message>
</context>
<context>
    <name>CompressConfigDialog</name>
    <message>
        <location filename="../dialog/CompressConfigDialog.qml" line="+16"/>
        <source>File Compression Settings</source>
        <translation>Komprimierungseinstellungen</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+45"/>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Small size</source>
        <translation>Kleine Datei</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recommended range</source>
        <translation>Empfohlener Bereich</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>High quality</source>
        <translation>Hohe Qualität</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+9"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+14"/>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+8"/>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Constant Bitrate (CBR) allows you to get a file with the exact same size.</source>
        <translation>Mit konstanter Bitrate (CBR) erhalten Sie eine Datei mit genau der gewählten Größe.</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>When selecting the Variable Bitrate (VBR), the file size cannot be predicted.</source>
        <translation>Bei variabler Bitrate (VBR) lässt sich die Dateigröße nicht vorhersagen.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Variable Bitrate (VBR) allows you to reduce the file size to between one-half and one-quarter of the original size. But the file size cannot be predicted.</source>
        <translation>Mit variabler Bitrate (VBR) lässt sich die Datei auf die Hälfte bis ein Viertel der Originalgröße verkleinern. Die Dateigröße lässt sich jedoch nicht vorhersagen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+38"/>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Frame rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Sample Rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can preview 20s of the compressed video to check out the quality of the output file.</source>
        <translation>Sie können sich 20 s des komprimierten Videos als Vorschau ansehen, um die Qualität der Ausgabedatei zu prüfen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../form/videoCompress/CompressSetting.js" line="+82"/>
        <source>Smart Fit</source>
        <translation>Automatisch</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <location filename="../dialog/ConfirmDialog.qml" line="+9"/>
        <source>Operation Is in Progress</source>
        <translation>Vorgang läuft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current task will be cancelled if you exit. Do you want to exit?</source>
        <translation>Die aktuelle Aufgabe wird abgebrochen, wenn Sie das Programm beenden. Möchten Sie es beenden?</translation>
    </message>
</context>
<context>
    <name>Constant</name>
    <message>
        <location filename="../utils/Constant.js" line="+7"/>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High (Recommended)</source>
        <translation>Hoch (empfohlen)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Variable Bitrate (VBR)</source>
        <translation>Variable Bitrate (VBR)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Constant Bitrate (CBR)</source>
        <translation>Konstante Bitrate (CBR)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>DeleteFileConfirmDialog</name>
    <message>
        <location filename="../dialog/DeleteFileConfirmDialog.qml" line="+20"/>
        <source>Are you sure you want to delete the selected file?</source>
        <translation>Möchten Sie die ausgewählte Datei wirklich löschen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to delete all the files?</source>
        <translation>Möchten Sie wirklich alle Dateien löschen?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete File</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>EditorOperateItem</name>
    <message>
        <location filename="../convertBaseUI/EditorOperateItem.qml" line="+53"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>Enum</name>
    <message>
        <location filename="../utils/Enum.js" line="+136"/>
        <source>Autumn</source>
        <translation>Herbst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blossom</source>
        <translation>Blüte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breeze</source>
        <translation>Brise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Candle</source>
        <translation>Kerze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canyon</source>
        <translation>Schlucht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coral</source>
        <translation>Koralle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dawn</source>
        <translation>Morgengrauen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dune</source>
        <translation>Düne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ember</source>
        <translation>Glut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forest</source>
        <translation>Wald</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frost</source>
        <translation>Raureif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glacier</source>
        <translation>Gletscher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harbor</source>
        <translation>Hafen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Honey</source>
        <translation>Honig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ivory</source>
        <translation>Elfenbein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lagoon</source>
        <translation>Lagune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meadow</source>
        <translation>Wiese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mist</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moss</source>
        <translation>Moos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ocean</source>
        <translation>Ozean</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pebble</source>
        <translation>Kiesel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prairie</source>
        <translation>Prärie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quartz</source>
        <translation>Quarz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rust</source>
        <translation>Rost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sage</source>
        <translation>Salbei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slate</source>
        <translation>Schiefer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunset</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velvet</source>
        <translation>Samt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Willow</source>
        <translation>Weide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Winter</source>
        <translation>Winter</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <location filename="../dialog/ErrorDialog.qml" line="+61"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ExportSubtitleDialog</name>
    <message>
        <location filename="../dialog/ExportSubtitleDialog.qml" line="+19"/>
        <source>Export Subtitles</source>
        <translation>Untertitel exportieren</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+37"/>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No subtitles in this file</source>
        <translation>Keine Untertitel in dieser Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GifCaption</name>
    <message>
        <location filename="../form/gifMaker/GifCaption.qml" line="+75"/>
        <source>Caption</source>
        <translation>Beschriftung</translation>
    </message>
</context>
<context>
    <name>GifCaptionSettings</name>
    <message>
        <location filename="../form/gifMaker/GifCaptionSettings.qml" line="+22"/>
        <location line="+10"/>
        <source>Add Text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Enter text</source>
        <translation>Text eingeben</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Text Style</source>
        <translation>Textstil</translation>
    </message>
</context>
<context>
    <name>GifMakerP2G</name>
    <message>
        <location filename="../form/gifMaker/GifMakerP2G.qml" line="+22"/>
        <source>Click the &lt;font color=&quot;#7965FF&quot;&gt;“+” button&lt;/font&gt; to add a picture.</source>
        <translation>Klicken Sie auf die Schaltfläche &lt;font color=&quot;#7965FF&quot;&gt;„+“&lt;/font&gt;, um ein Bild hinzuzufügen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Support deleting multiple pictures by pressing the &lt;font color=&quot;#7965FF&quot;&gt;Delete&lt;/font&gt; key.</source>
        <translation>Mit der Taste &lt;font color=&quot;#7965FF&quot;&gt;Entf&lt;/font&gt; lassen sich mehrere Bilder auf einmal löschen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Support selecting multiple pictures by pressing the &lt;font color=&quot;#7965FF&quot;&gt;Ctrl/Shift&lt;/font&gt; key.</source>
        <translation>Mit den Tasten &lt;font color=&quot;#7965FF&quot;&gt;Strg/Umschalt&lt;/font&gt; lassen sich mehrere Bilder auswählen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pressing and dragging the picture to change the play order.</source>
        <translation>Ziehen Sie ein Bild an eine andere Stelle, um die Wiedergabereihenfolge zu ändern.</translation>
    </message>
</context>
<context>
    <name>GifMakerP2GForm.ui</name>
    <message>
        <location filename="../form/gifMaker/GifMakerP2GForm.ui.qml" line="+11"/>
        <source>Pictures to GIF</source>
        <translation>Bilder zu GIF</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Play Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Output Settings</source>
        <translation>Ausgabeeinstellungen</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+7"/>
        <location line="+9"/>
        <source>Duration of a picture:</source>
        <translation>Dauer pro Bild:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create GIF</source>
        <translation>GIF erstellen</translation>
    </message>
</context>
<context>
    <name>GifMakerTabPage</name>
    <message>
        <location filename="../form/gifMaker/GifMakerTabPage.qml" line="+79"/>
        <source>Supported video resolution: 4096*2160 (Maximum), 128*96 (Minimum)</source>
        <translation>Unterstützte Videoauflösung: 4096*2160 (Maximum), 128*96 (Minimum)</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Choose File</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose Files</source>
        <translation>Dateien auswählen</translation>
    </message>
</context>
<context>
    <name>GifMakerTabPageForm.ui</name>
    <message>
        <location filename="../form/gifMaker/GifMakerTabPageForm.ui.qml" line="+36"/>
        <source>GIF Maker</source>
        <translation>GIF-Ersteller</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Choose File</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add a video to start making GIF.</source>
        <translation>Fügen Sie ein Video hinzu, um ein GIF zu erstellen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add pictures to start making GIF</source>
        <translation>Fügen Sie Bilder hinzu, um ein GIF zu erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supported format: PNG, JPG, JPEG and BMP</source>
        <translation>Unterstützte Formate: PNG, JPG, JPEG und BMP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Files</source>
        <translation>Dateien auswählen</translation>
    </message>
</context>
<context>
    <name>GifMakerV2G</name>
    <message>
        <location filename="../form/gifMaker/GifMakerV2G.qml" line="+258"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
</context>
<context>
    <name>GifMakerV2GForm.ui</name>
    <message>
        <location filename="../form/gifMaker/GifMakerV2GForm.ui.qml" line="+12"/>
        <source>Video to GIF</source>
        <translation>Video zu GIF</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Previous Frame</source>
        <translation>Einzelbild zurück</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Next Frame</source>
        <translation>Einzelbild vor</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+79"/>
        <location line="+4"/>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+78"/>
        <location line="+4"/>
        <source>End Time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Output Settings</source>
        <translation>Ausgabeeinstellungen</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Keep original ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>Frame Rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create GIF</source>
        <translation>GIF erstellen</translation>
    </message>
</context>
<context>
    <name>GifOrderView</name>
    <message>
        <location filename="../form/gifMaker/GifOrderView.qml" line="+39"/>
        <source>Play Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <location line="+295"/>
        <source>Add Pictures</source>
        <translation>Bilder hinzufügen</translation>
    </message>
</context>
<context>
    <name>GifSaveTo</name>
    <message>
        <location filename="../form/gifMaker/GifSaveTo.qml" line="+19"/>
        <location line="+50"/>
        <source>Same as source</source>
        <translation>Wie Quelle</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Others</source>
        <translation>Anderer Ordner</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+15"/>
        <location line="+21"/>
        <source>Save to</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>GifSizeBoxes</name>
    <message>
        <location filename="../form/gifMaker/GifSizeBoxes.qml" line="+36"/>
        <source>It does not support setting the output size of GIF to an odd number</source>
        <translation>Die Ausgabegröße eines GIFs kann keine ungerade Zahl sein</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
</context>
<context>
    <name>ItemThumbnail</name>
    <message>
        <location filename="../convertBaseUI/ItemThumbnail.qml" line="+22"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <location filename="../menu/LanguageMenu.qml" line="+19"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>MConverterCore</name>
    <message>
        <location filename="../form/commonConverter/MConverterCore.qml" line="+43"/>
        <source>Same as source</source>
        <translation>Wie Quelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Others</source>
        <translation>Anderer Ordner</translation>
    </message>
    <message>
        <location line="+555"/>
        <source>Are you sure you want to stop merging this file?</source>
        <translation>Möchten Sie das Zusammenfügen dieser Datei wirklich abbrechen?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stop Merging</source>
        <translation>Zusammenfügen abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop Extracting</source>
        <translation>Extraktion abbrechen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to stop extracting this file?</source>
        <translation>Möchten Sie die Extraktion dieser Datei wirklich abbrechen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop Converting</source>
        <translation>Konvertierung abbrechen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to stop converting this file?</source>
        <translation>Möchten Sie die Konvertierung dieser Datei wirklich abbrechen?</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>Don’t show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Delete the local file as well</source>
        <translation>Auch die lokale Datei löschen</translation>
    </message>
</context>
<context>
    <name>MConverterTabPage</name>
    <message>
        <location filename="../form/commonConverter/MConverterTabPage.qml" line="+138"/>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
</context>
<context>
    <name>MConverterTabPageForm.ui</name>
    <message>
        <location filename="../form/commonConverter/MConverterTabPageForm.ui.qml" line="+48"/>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
</context>
<context>
    <name>MConvertingItem</name>
    <message>
        <location filename="../form/commonConverter/MConvertingItem.qml" line="+115"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Enter media name</source>
        <translation>Namen eingeben</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Output settings</source>
        <translation>Ausgabeeinstellungen</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+2"/>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+2"/>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Merge failed. Please try again later.</source>
        <translation>Zusammenfügen fehlgeschlagen. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conversion failed. Please try again later.</source>
        <translation>Konvertierung fehlgeschlagen. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>MConvertingPage</name>
    <message>
        <location filename="../form/commonConverter/MConvertingPage.qml" line="+11"/>
        <source>Convert All</source>
        <translation>Alle konvertieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <location line="+69"/>
        <location line="+3"/>
        <location line="+2"/>
        <location line="+13"/>
        <source>Media Info</source>
        <translation>Medieninfo</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+3"/>
        <location line="+12"/>
        <source>Open file location</source>
        <translation>Dateispeicherort öffnen</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+12"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+12"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <location line="+19"/>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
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
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Same as source</source>
        <translation>Wie Quelle</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Start Merging</source>
        <translation>Zusammenfügen starten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Merge Files</source>
        <translation>Dateien zusammenfügen</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Save to</source>
        <translation>Speicherort</translation>
    </message>
</context>
<context>
    <name>MConvertingPageForm.ui</name>
    <message>
        <location filename="../form/commonConverter/MConvertingPageForm.ui.qml" line="+49"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Click here to select the output format</source>
        <translation>Hier klicken, um das Ausgabeformat zu wählen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Output format:</source>
        <translation>Ausgabeformat:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save to:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save to</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Merge all files</source>
        <translation>Alle Dateien zusammenfügen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>High-speed conversion</source>
        <translation>Schnellkonvertierung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>GPU Acceleration</source>
        <translation>GPU-Beschleunigung</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MFinishedItem</name>
    <message>
        <location filename="../form/commonConverter/MFinishedItem.qml" line="+73"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Enter media name</source>
        <translation>Namen eingeben</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>MFinishedPage</name>
    <message>
        <location filename="../form/commonConverter/MFinishedPage.qml" line="+22"/>
        <location line="+5"/>
        <source>Media Info</source>
        <translation>Medieninfo</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+20"/>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Open file location</source>
        <translation>Dateispeicherort öffnen</translation>
    </message>
</context>
<context>
    <name>MFinishedPageForm.ui</name>
    <message>
        <location filename="../form/commonConverter/MFinishedPageForm.ui.qml" line="+30"/>
        <source>Finished files</source>
        <translation>Fertige Dateien</translation>
    </message>
</context>
<context>
    <name>MRowStatus</name>
    <message>
        <location filename="../form/commonConverter/MRowStatus.qml" line="+17"/>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>MSettingTable</name>
    <message>
        <location filename="../dialog/moreOptions/MSettingTable.qml" line="+30"/>
        <source>Presets</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Same as source</source>
        <translation>Wie Quelle</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Smart Fit</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>MTrimRangeSlider</name>
    <message>
        <location filename="../convertBaseUI/MTrimRangeSlider.qml" line="+24"/>
        <source>Trim</source>
        <translation>Trimmen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>End</source>
        <translation>Ende</translation>
    </message>
</context>
<context>
    <name>MainPageForm.ui</name>
    <message>
        <location filename="../form/MainPageForm.ui.qml" line="+58"/>
        <source>Video Converter</source>
        <translation>Video-Konverter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Compress</source>
        <translation>Video komprimieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge</source>
        <translation>Zusammenfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Converter</source>
        <translation>Audio-Konverter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Extractor</source>
        <translation>Audio-Extraktor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF Maker</source>
        <translation>GIF-Ersteller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitle Generator</source>
        <translation>Untertitelung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vocal Remover</source>
        <translation>Stimmentferner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noise Remover</source>
        <translation>Rauschentferner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Downloader</source>
        <translation>Video-Downloader</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
</context>
<context>
    <name>MakeGifProgressDialog</name>
    <message>
        <location filename="../dialog/MakeGifProgressDialog.qml" line="+27"/>
        <source>Are you sure you want to cancel?</source>
        <translation>Möchten Sie wirklich abbrechen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Congratulations!</source>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+85"/>
        <source>Making GIF…</source>
        <translation>GIF wird erstellt…</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>GIF making is in progress.</source>
        <translation>Das GIF wird gerade erstellt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF made successfully!</source>
        <translation>GIF erfolgreich erstellt!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sorry! Failed to make GIF.</source>
        <translation>Das GIF konnte leider nicht erstellt werden.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MediaInfoDialog</name>
    <message>
        <location filename="../dialog/MediaInfoDialog.qml" line="+52"/>
        <source>Basic Info</source>
        <translation>Allgemeine Informationen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video Stream</source>
        <translation>Video-Stream</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Encoder</source>
        <translation>Video-Encoder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aspect Ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame Rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Bitrate</source>
        <translation>Video-Bitrate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audio Stream</source>
        <translation>Audio-Stream</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Encoder</source>
        <translation>Audio-Encoder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample Rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Channel</source>
        <translation>Audiokanal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Bitrate</source>
        <translation>Audio-Bitrate</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+17"/>
        <source>Media Info</source>
        <translation>Medieninfo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>MergeFinishedPage</name>
    <message>
        <location filename="../form/merge/MergeFinishedPage.qml" line="+5"/>
        <source>You don&apos;t have any merged videos yet.</source>
        <translation>Sie haben noch keine zusammengefügten Videos.</translation>
    </message>
</context>
<context>
    <name>MergeIndexPage</name>
    <message>
        <location filename="../form/merge/MergeIndexPage.qml" line="+6"/>
        <source>Add or drag files here to start merging</source>
        <translation>Dateien hinzufügen oder hierher ziehen, um das Zusammenfügen zu starten</translation>
    </message>
</context>
<context>
    <name>MergeTabPage</name>
    <message>
        <location filename="../form/merge/MergeTabPage.qml" line="+12"/>
        <source>Merge</source>
        <translation>Zusammenfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merging</source>
        <translation>Zusammenfügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>MergingPage</name>
    <message>
        <location filename="../form/merge/MergingPage.qml" line="+5"/>
        <source>Start Merging</source>
        <translation>Zusammenfügen starten</translation>
    </message>
</context>
<context>
    <name>MoreMenu</name>
    <message>
        <location filename="../menu/MoreMenu.qml" line="+9"/>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Online Help</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Technical Support</source>
        <translation>Technischer Support</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>MoreOptionsDialog</name>
    <message>
        <location filename="../dialog/MoreOptionsDialog.qml" line="+31"/>
        <location line="+88"/>
        <source>More Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
</context>
<context>
    <name>MoreOptionsSettingDialog</name>
    <message>
        <location filename="../dialog/MoreOptionsSettingDialog.qml" line="+23"/>
        <location line="+70"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Smart Fit</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+8"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+6"/>
        <source>Same as source</source>
        <translation>Wie Quelle</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <location line="+8"/>
        <location line="+8"/>
        <location line="+8"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+44"/>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Frame Rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+47"/>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+5"/>
        <location line="+5"/>
        <location line="+9"/>
        <location line="+9"/>
        <location line="+9"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sample Rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>NoiseRemoverDetailPage</name>
    <message>
        <location filename="../form/noiseRemover/NoiseRemoverDetailPage.qml" line="+8"/>
        <source>Noise Remover</source>
        <translation>Rauschentferner</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Denoise</source>
        <translation>Entrauscht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>NoiseRemoverPage</name>
    <message>
        <location filename="../form/noiseRemover/NoiseRemoverPage.qml" line="+10"/>
        <source>Noise Remover</source>
        <translation>Rauschentferner</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Automatically removing background noise by AI analysis...</source>
        <translation>Hintergrundgeräusche werden per KI-Analyse automatisch entfernt...</translation>
    </message>
</context>
<context>
    <name>PageLoading</name>
    <message>
        <location filename="../convertBaseUI/PageLoading.qml" line="+9"/>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>PlayerDialog</name>
    <message>
        <location filename="../dialog/PlayerDialog.qml" line="+263"/>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Making the preview... %1%</source>
        <translation>Vorschau wird erstellt... %1 %</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Full screen (Ctrl + Shift + F)</source>
        <translation>Vollbild (Strg + Umschalt + F)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Window size (Esc)</source>
        <translation>Fenstergröße (Esc)</translation>
    </message>
</context>
<context>
    <name>SeparationDetailPage</name>
    <message>
        <location filename="../form/aiTools/SeparationDetailPage.qml" line="+52"/>
        <source>Exporting...</source>
        <translation>Wird exportiert...</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Same as source</source>
        <translation>Wie Quelle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Others</source>
        <translation>Anderer Ordner</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+6"/>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>Please try again.</source>
        <translation>Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+79"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+80"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+10"/>
        <location line="+31"/>
        <source>Save to</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Choose folder</source>
        <translation>Ordner auswählen</translation>
    </message>
</context>
<context>
    <name>SeparationEntryPage</name>
    <message>
        <location filename="../form/aiTools/SeparationEntryPage.qml" line="+19"/>
        <source>Add or drag a file here to start removing</source>
        <translation>Datei hinzufügen oder hierher ziehen, um mit dem Entfernen zu beginnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot add this file because it has no audio streams. Please add another one.</source>
        <translation>Diese Datei kann nicht hinzugefügt werden, da sie keine Audiospur enthält. Bitte fügen Sie eine andere hinzu.</translation>
    </message>
</context>
<context>
    <name>SplashScreenDialog</name>
    <message>
        <location filename="../dialog/SplashScreenDialog.qml" line="+47"/>
        <location line="+45"/>
        <source>Video/Audio Processing Master</source>
        <translation>Profi für Video- und Audiobearbeitung</translation>
    </message>
</context>
<context>
    <name>SubtitleGeneratorEditPage</name>
    <message>
        <location filename="../form/subtitleGenerator/SubtitleGeneratorEditPage.qml" line="+250"/>
        <source>Translating...</source>
        <translation>Wird übersetzt...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Translate failed</source>
        <translation>Übersetzung fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+72"/>
        <source>Please try again.</source>
        <translation>Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Exporting...</source>
        <translation>Wird exportiert...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Same as source</source>
        <translation>Wie Quelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Others</source>
        <translation>Anderer Ordner</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Font color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Save to</source>
        <translation>Speicherort</translation>
    </message>
</context>
<context>
    <name>SubtitleGeneratorEditPageForm.ui</name>
    <message>
        <location filename="../form/subtitleGenerator/SubtitleGeneratorEditPageForm.ui.qml" line="+61"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto Subtitle Generator</source>
        <translation>Automatischer Untertitel-Generator</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+10"/>
        <source>Translate as</source>
        <translation>Übersetzen in</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+6"/>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+10"/>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Export Subtitle</source>
        <translation>Untertitel exportieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+11"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+9"/>
        <source>Save to</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Choose folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>SubtitleGeneratorPage</name>
    <message>
        <location filename="../form/subtitleGenerator/SubtitleGeneratorPage.qml" line="+19"/>
        <source>Auto Subtitle Generator</source>
        <translation>Automatischer Untertitel-Generator</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add or drag the file here to start generating</source>
        <translation>Datei hinzufügen oder hierher ziehen, um mit dem Erstellen zu beginnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Automatically identifying vocals and generating subtitles by AI analysis...</source>
        <translation>Stimmen werden per KI-Analyse automatisch erkannt und Untertitel erstellt...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot add this file because it has no audio or video streams. Please add another one.</source>
        <translation>Diese Datei kann nicht hinzugefügt werden, da sie weder Audio- noch Videospuren enthält. Bitte fügen Sie eine andere hinzu.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Analysis complete</source>
        <translation>Analyse abgeschlossen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Analysis complete, there is no vocal audio in the video</source>
        <translation>Analyse abgeschlossen: Das Video enthält keine Stimmen.</translation>
    </message>
</context>
<context>
    <name>SubtitleRow</name>
    <message>
        <location filename="../form/subtitleGenerator/SubtitleRow.qml" line="+62"/>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Subtitle text</source>
        <translation>Untertiteltext</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <location filename="../dialog/moreOptions/Tabs.qml" line="+19"/>
        <source>Recently</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Video</source>
        <translation>Web-Video</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
</context>
<context>
    <name>TimeBox</name>
    <message>
        <location filename="../widget/TimeBox.qml" line="+86"/>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Frames</source>
        <translation>Bilder</translation>
    </message>
</context>
<context>
    <name>ToolBarForm.ui</name>
    <message>
        <location filename="../form/ToolBarForm.ui.qml" line="+44"/>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <location filename="../dialog/UpdateDialog.qml" line="+23"/>
        <location line="+102"/>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>The update checker did not start.</source>
        <translation>Die Updateprüfung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No answer from the update checker.</source>
        <translation>Keine Antwort von der Updateprüfung.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Checking for a new version, please wait...</source>
        <translation>Es wird nach einer neuen Version gesucht, bitte warten...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Congratulations!</source>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You are using the latest version.</source>
        <translation>Sie verwenden die neueste Version.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+43"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Could not check for updates</source>
        <translation>Suche nach Updates nicht möglich</translation>
    </message>
</context>
<context>
    <name>VideoCompress</name>
    <message>
        <location filename="../form/videoCompress/CompressRows.js" line="+153"/>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+13"/>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <source>Compress</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+6"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+6"/>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>Media Info</source>
        <translation>Medieninfo</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+6"/>
        <source>Open file location</source>
        <translation>Dateispeicherort öffnen</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
</context>
<context>
    <name>VideoCompressAddFilesPage</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressAddFilesPage.qml" line="+16"/>
        <source>Add or drag video files to start compression</source>
        <translation>Videodateien hinzufügen oder hierher ziehen, um die Komprimierung zu starten</translation>
    </message>
</context>
<context>
    <name>VideoCompressCore</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressCore.qml" line="+50"/>
        <source>Same as source</source>
        <translation>Wie Quelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Others</source>
        <translation>Anderer Ordner</translation>
    </message>
    <message>
        <location line="+330"/>
        <source>Compression failed. Please try again later.</source>
        <translation>Komprimierung fehlgeschlagen. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Stop Compressing</source>
        <translation>Komprimierung abbrechen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to stop compressing this file?</source>
        <translation>Möchten Sie die Komprimierung dieser Datei wirklich abbrechen?</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Don’t show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Delete the compressed file as well</source>
        <translation>Auch die komprimierte Datei löschen</translation>
    </message>
</context>
<context>
    <name>VideoCompressResponseManager</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressResponseManager.qml" line="+232"/>
        <source>These files were not converted when the program stopped:</source>
        <translation>Diese Dateien wurden nicht konvertiert, als das Programm beendet wurde:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>They are back in their lists to start again.</source>
        <translation>Sie stehen wieder in ihren Listen und können erneut gestartet werden.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Files Not Converted</source>
        <translation>Nicht konvertierte Dateien</translation>
    </message>
</context>
<context>
    <name>VideoCompressTabPage</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressTabPage.qml" line="+108"/>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
</context>
<context>
    <name>VideoCompressTabPageForm.ui</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressTabPageForm.ui.qml" line="+27"/>
        <source>Video Compress</source>
        <translation>Video komprimieren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compressing</source>
        <translation>Komprimierung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
</context>
<context>
    <name>VideoCompressedItem</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressedItem.qml" line="+73"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enter media name</source>
        <translation>Namen eingeben</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>VideoCompressedPage</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressedPage.qml" line="+47"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media Info</source>
        <translation>Medieninfo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open file location</source>
        <translation>Dateispeicherort öffnen</translation>
    </message>
</context>
<context>
    <name>VideoCompressedPageForm.ui</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressedPageForm.ui.qml" line="+21"/>
        <source>No compressed videos</source>
        <translation>Keine komprimierten Videos</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>VideoCompressingItem</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressingItem.qml" line="+110"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Enter media name</source>
        <translation>Namen eingeben</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Output settings</source>
        <translation>Ausgabeeinstellungen</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Compression failed. Please try again later.</source>
        <translation>Komprimierung fehlgeschlagen. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>VideoCompressingPage</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressingPage.qml" line="+130"/>
        <source>Save to</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compress</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media Info</source>
        <translation>Medieninfo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open file location</source>
        <translation>Dateispeicherort öffnen</translation>
    </message>
</context>
<context>
    <name>VideoCompressingPageForm.ui</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressingPageForm.ui.qml" line="+43"/>
        <location line="+8"/>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+8"/>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+10"/>
        <source>Save to</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Compress All</source>
        <translation>Alle komprimieren</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel All</source>
        <translation>Alle abbrechen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Compressing</source>
        <translation>Komprimierung</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Changing the parameter of the selected file will cause all the files to change.</source>
        <translation>Änderungen an den Parametern der ausgewählten Datei gelten für alle Dateien.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>VideoConverterFinishedPage</name>
    <message>
        <location filename="../form/videoConverter/VideoConverterFinishedPage.qml" line="+5"/>
        <source>You don&apos;t have any converted videos yet.</source>
        <translation>Sie haben noch keine konvertierten Videos.</translation>
    </message>
</context>
<context>
    <name>VideoConverterIndexPage</name>
    <message>
        <location filename="../form/videoConverter/VideoConverterIndexPage.qml" line="+6"/>
        <source>Add or drag video/audio files to start conversion</source>
        <translation>Video- oder Audiodateien hinzufügen oder hierher ziehen, um die Konvertierung zu starten</translation>
    </message>
</context>
<context>
    <name>VideoConverterTabPage</name>
    <message>
        <location filename="../form/videoConverter/VideoConverterTabPage.qml" line="+10"/>
        <source>Video Converter</source>
        <translation>Video-Konverter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converting</source>
        <translation>Konvertierung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>VideoConvertingPage</name>
    <message>
        <location filename="../form/videoConverter/VideoConvertingPage.qml" line="+5"/>
        <source>Convert All</source>
        <translation>Alle konvertieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
</context>
<context>
    <name>VideoDownLoaderPageForm.ui</name>
    <message>
        <location filename="../form/videoDownloader/VideoDownLoaderPageForm.ui.qml" line="+38"/>
        <source>Best Video Downloader to Download Video &amp; Audio from 1000+ Sites</source>
        <translation>Der beste Video-Downloader: Video &amp; Audio von über 1000 Websites herunterladen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Get Now</source>
        <translation>Jetzt holen</translation>
    </message>
</context>
<context>
    <name>VideoEditorAddFilesPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorAddFilesPageForm.ui.qml" line="+8"/>
        <source>Add files to start editing</source>
        <translation>Dateien hinzufügen, um mit der Bearbeitung zu beginnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
</context>
<context>
    <name>VideoEditorApplyAllDialog</name>
    <message>
        <location filename="../dialog/VideoEditorApplyAllDialog.qml" line="+12"/>
        <source>Apply to All</source>
        <translation>Auf alle anwenden</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Apply the current settings to all files?</source>
        <translation>Die aktuellen Einstellungen auf alle Dateien anwenden?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Don&apos;t show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>VideoEditorAudioPage</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorAudioPage.qml" line="+14"/>
        <source>Original Audio</source>
        <translation>Originalton</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Add Audio</source>
        <translation>Audio hinzufügen</translation>
    </message>
</context>
<context>
    <name>VideoEditorAudioPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorAudioPageForm.ui.qml" line="+29"/>
        <source>Audio Tracks</source>
        <translation>Audiospuren</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fade In</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fade Out</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove Noise</source>
        <translation>Rauschen entfernen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add Audio</source>
        <translation>Audio hinzufügen</translation>
    </message>
</context>
<context>
    <name>VideoEditorCropPage</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorCropPage.qml" line="+15"/>
        <source>Keep Original</source>
        <translation>Original beibehalten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Crop Size</source>
        <translation>Zuschnittgröße</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stretch</source>
        <translation>Strecken</translation>
    </message>
</context>
<context>
    <name>VideoEditorCropPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorCropPageForm.ui.qml" line="+30"/>
        <location line="+1"/>
        <source>Aspect Ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Zoom</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rotate Left</source>
        <translation>Links drehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate Right</source>
        <translation>Rechts drehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip Horizontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip Vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>VideoEditorEditingPage</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorEditingPage.qml" line="+281"/>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
</context>
<context>
    <name>VideoEditorEditingPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorEditingPageForm.ui.qml" line="+45"/>
        <source>Editing</source>
        <translation>Bearbeitung</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Media Info</source>
        <translation>Medieninfo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export Subtitles</source>
        <translation>Untertitel exportieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restore</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Merge into one video</source>
        <translation>Zu einem Video zusammenfügen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel All</source>
        <translation>Alle abbrechen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>VideoEditorEffectPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorEffectPageForm.ui.qml" line="+27"/>
        <location line="+1"/>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>White Balance</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Sharpness</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Noise</source>
        <translation>Rauschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>VideoEditorExportDialog</name>
    <message>
        <location filename="../dialog/VideoEditorExportDialog.qml" line="+18"/>
        <source>Export Settings</source>
        <translation>Exporteinstellungen</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+4"/>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+4"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Video Codec</source>
        <translation>Video-Codec</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Frame Rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>VideoEditorFinishedPage</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorFinishedPage.qml" line="+78"/>
        <source>Delete the local file as well</source>
        <translation>Auch die lokale Datei löschen</translation>
    </message>
</context>
<context>
    <name>VideoEditorFinishedPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorFinishedPageForm.ui.qml" line="+27"/>
        <source>No edited files yet</source>
        <translation>Noch keine bearbeiteten Dateien</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Media Info</source>
        <translation>Medieninfo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>VideoEditorMainPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorMainPageForm.ui.qml" line="+46"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Output Preview</source>
        <translation>Ausgabevorschau</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Previous frame (←)</source>
        <translation>Einzelbild zurück (←)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play/Pause (Space)</source>
        <translation>Wiedergabe/Pause (Leertaste)</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Video/Audio</source>
        <translation>Video/Audio</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Previous (Ctrl + ←)</source>
        <translation>Vorherige Datei (Strg + ←)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Next frame (→)</source>
        <translation>Einzelbild vor (→)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next (Ctrl + →)</source>
        <translation>Nächste Datei (Strg + →)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full screen (Ctrl + Shift + F)</source>
        <translation>Vollbild (Strg + Umschalt + F)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Trim</source>
        <translation>Trimmen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Subtitle</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Watermark</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Apply to All</source>
        <translation>Auf alle anwenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>VideoEditorProjectsPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorProjectsPageForm.ui.qml" line="+26"/>
        <location line="+30"/>
        <source>Recently Edited</source>
        <translation>Zuletzt bearbeitet</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Edit New File</source>
        <translation>Neue Datei bearbeiten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No projects yet</source>
        <translation>Noch keine Projekte</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Project name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>VideoEditorSaveParamsDialog</name>
    <message>
        <location filename="../dialog/VideoEditorSaveParamsDialog.qml" line="+13"/>
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save the changes to this file?</source>
        <translation>Änderungen an dieser Datei speichern?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Don&apos;t Save</source>
        <translation>Nicht speichern</translation>
    </message>
</context>
<context>
    <name>VideoEditorSubtitlePage</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorSubtitlePage.qml" line="+35"/>
        <source>No Subtitle</source>
        <translation>Keine Untertitel</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Add Subtitle</source>
        <translation>Untertitel hinzufügen</translation>
    </message>
</context>
<context>
    <name>VideoEditorSubtitlePageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorSubtitlePageForm.ui.qml" line="+28"/>
        <location line="+1"/>
        <source>Subtitle</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Subtitle</source>
        <translation>Untertitel hinzufügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>VideoEditorTabPage</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorTabPage.qml" line="+140"/>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
</context>
<context>
    <name>VideoEditorTabPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorTabPageForm.ui.qml" line="+31"/>
        <source>Video Editor</source>
        <translation>Video-Editor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Editing</source>
        <translation>Bearbeitung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
</context>
<context>
    <name>VideoEditorTrimPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorTrimPageForm.ui.qml" line="+38"/>
        <source>Clips</source>
        <translation>Clips</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Add Clip</source>
        <translation>Clip hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>VideoEditorWatermarkPage</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorWatermarkPage.qml" line="+63"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Choose Picture</source>
        <translation>Bild auswählen</translation>
    </message>
</context>
<context>
    <name>VideoEditorWatermarkPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorWatermarkPageForm.ui.qml" line="+27"/>
        <location line="+1"/>
        <source>Watermark</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose Picture</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+8"/>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+6"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>VocalRemoverDetailPage</name>
    <message>
        <location filename="../form/vocalRemover/VocalRemoverDetailPage.qml" line="+8"/>
        <source>Vocal Remover</source>
        <translation>Stimmentferner</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vocal</source>
        <translation>Gesang</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export All</source>
        <translation>Alle exportieren</translation>
    </message>
</context>
<context>
    <name>VocalRemoverPage</name>
    <message>
        <location filename="../form/vocalRemover/VocalRemoverPage.qml" line="+10"/>
        <source>Vocal Remover</source>
        <translation>Stimmentferner</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Automatically separating vocal and music by AI analysis...</source>
        <translation>Gesang und Musik werden per KI-Analyse automatisch getrennt...</translation>
    </message>
</context>
<context>
    <name>WaterMaker</name>
    <message>
        <location filename="../widget/WaterMaker.qml" line="+46"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>WaterMakerSettingDialog</name>
    <message>
        <location filename="../form/gifMaker/WaterMakerSettingDialog.qml" line="+82"/>
        <location line="+6"/>
        <source>Font Family</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+6"/>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Color &amp; Style</source>
        <translation>Farbe &amp; Stil</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../main.qml" line="+231"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation is in progress.</source>
        <translation>Vorgang läuft.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current task will be cancelled if you exit. Do you want to exit?</source>
        <translation>Die aktuelle Aufgabe wird abgebrochen, wenn Sie das Programm beenden. Möchten Sie es beenden?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Program Error</source>
        <translation>Programmfehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program error. Please restart this program.</source>
        <translation>Programmfehler. Bitte starten Sie das Programm neu.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disk Full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot Write</source>
        <translation>Schreiben nicht möglich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk of %1 is full. Free some space on it, then start Tarvio Veloment again.</source>
        <translation>Der Datenträger von %1 ist voll. Geben Sie dort Speicherplatz frei und starten Sie Tarvio Veloment dann erneut.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tarvio Veloment cannot write to %1. Make it writable for your user, then start the program again.</source>
        <translation>Tarvio Veloment kann nicht in %1 schreiben. Geben Sie Ihrem Benutzer Schreibrechte darauf und starten Sie das Programm dann erneut.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Presets and Lists Reset</source>
        <translation>Voreinstellungen und Listen zurückgesetzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file that keeps your presets and lists was damaged. Tarvio Veloment started with a new one: your own presets and the lists of finished files are empty. The old file is kept as %1</source>
        <translation>Die Datei mit Ihren Voreinstellungen und Listen war beschädigt. Tarvio Veloment wurde mit einer neuen gestartet: Ihre eigenen Voreinstellungen und die Listen fertiger Dateien sind leer. Die alte Datei wurde aufbewahrt als %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No Answer</source>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The background service lumetd has not answered yet. Your request is still on its way, and the window shows its answer as soon as it comes. If lumetd does not answer at all, restart Tarvio Veloment.</source>
        <translation>Der Hintergrunddienst lumetd hat noch nicht geantwortet. Ihre Anfrage ist weiterhin unterwegs, und das Fenster zeigt seine Antwort, sobald sie eintrifft. Antwortet lumetd gar nicht, starten Sie Tarvio Veloment neu.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Delete File</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to delete this file because it is in use.</source>
        <translation>Diese Datei kann nicht gelöscht werden, da sie gerade verwendet wird.</translation>
    </message>
    <message>
        <location line="+225"/>
        <source>Delete the local file as well</source>
        <translation>Auch die lokale Datei löschen</translation>
    </message>
    <message>
        <location filename="../../studio/main.cpp" line="+97"/>
        <source>Tarvio Veloment is already running.</source>
        <translation>Tarvio Veloment läuft bereits.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use its window, or quit it before you start the program again.</source>
        <translation>Verwenden Sie das geöffnete Fenster oder beenden Sie das Programm, bevor Sie es erneut starten.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tarvio Veloment cannot take its lock file %1 (%2).</source>
        <translation>Tarvio Veloment kann seine Sperrdatei %1 nicht belegen (%2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file may belong to another user. Remove it, then start the program again.</source>
        <translation>Die Datei gehört möglicherweise einem anderen Benutzer. Entfernen Sie sie und starten Sie das Programm dann erneut.</translation>
    </message>
</context>
<context>
    <name>shared</name>
    <message>
        <location filename="SharedTexts.js" line="+8"/>
        <source>Video Converter</source>
        <translation>Video-Konverter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Compress</source>
        <translation>Video komprimieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge</source>
        <translation>Zusammenfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Converter</source>
        <translation>Audio-Konverter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Extractor</source>
        <translation>Audio-Extraktor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF Maker</source>
        <translation>GIF-Ersteller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitle Generator</source>
        <translation>Untertitelung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vocal Remover</source>
        <translation>Stimmentferner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noise Remover</source>
        <translation>Rauschentferner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Downloader</source>
        <translation>Video-Downloader</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Subtitle Generator</source>
        <translation>Automatischer Untertitel-Generator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technical Support</source>
        <translation>Technischer Support</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Online Help</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation is in progress.</source>
        <translation>Vorgang läuft.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation Is in Progress</source>
        <translation>Vorgang läuft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current task will be cancelled if you exit. Do you want to exit?</source>
        <translation>Die aktuelle Aufgabe wird abgebrochen, wenn Sie das Programm beenden. Möchten Sie es beenden?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program Error</source>
        <translation>Programmfehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program error. Please restart this program.</source>
        <oldsource>Program error, Please Restart this program.</oldsource>
        <translation>Programmfehler. Bitte starten Sie das Programm neu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Tips</source>
        <translation>Fehlerhinweis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An error occurred. Please try again later.</source>
        <oldsource>An error occurred, Please try again later.</oldsource>
        <translation>Ein Fehler ist aufgetreten. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete File</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to delete this file because it is in use.</source>
        <translation>Diese Datei kann nicht gelöscht werden, da sie gerade verwendet wird.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename File</source>
        <translation>Datei umbenennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The name you entered already exists. Please use a different name.</source>
        <translation>Der eingegebene Name existiert bereits. Bitte verwenden Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Playback Error</source>
        <translation>Wiedergabefehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete the selected file?</source>
        <translation>Möchten Sie die ausgewählte Datei wirklich löschen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete all the files?</source>
        <translation>Möchten Sie wirklich alle Dateien löschen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the local file as well</source>
        <translation>Auch die lokale Datei löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video/Audio Processing Master</source>
        <translation>Profi für Video- und Audiobearbeitung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version: %1</source>
        <oldsource>Version:</oldsource>
        <translation>Version: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking for a new version, please wait...</source>
        <translation>Es wird nach einer neuen Version gesucht, bitte warten...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Congratulations!</source>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are using the latest version.</source>
        <translation>Sie verwenden die neueste Version.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recently</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Video</source>
        <translation>Web-Video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same as source</source>
        <translation>Wie Quelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smart Fit</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame Rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample Rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media Info</source>
        <translation>Medieninfo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic Info</source>
        <translation>Allgemeine Informationen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exporting...</source>
        <translation>Wird exportiert...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI analyzing...</source>
        <translation>KI-Analyse läuft...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Translating...</source>
        <translation>Wird übersetzt...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Files</source>
        <translation>Dateien auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose File</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert All</source>
        <translation>Alle konvertieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge Files</source>
        <translation>Dateien zusammenfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract All</source>
        <translation>Alle extrahieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Merging</source>
        <translation>Zusammenfügen starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract</source>
        <translation>Extrahieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converting</source>
        <translation>Konvertierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting</source>
        <translation>Extraktion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merging</source>
        <translation>Zusammenfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High (Recommended)</source>
        <translation>Hoch (empfohlen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variable Bitrate (VBR)</source>
        <translation>Variable Bitrate (VBR)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Constant Bitrate (CBR)</source>
        <translation>Konstante Bitrate (CBR)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
</TS>
