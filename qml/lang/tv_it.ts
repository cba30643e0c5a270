<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AIAnalyzingDialog</name>
    <message>
        <location filename="../dialog/AIAnalyzingDialog.qml" line="+17"/>
        <location line="+25"/>
        <source>AI analyzing...</source>
        <translation>Analisi IA in corso...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>AIDialogs</name>
    <message>
        <location filename="../form/aiTools/AIDialogs.qml" line="+66"/>
        <source>Do you want to leave this page?</source>
        <translation>Vuoi uscire da questa pagina?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Changes won&apos;t be saved when you leave this page.</source>
        <translation>Se esci da questa pagina, le modifiche non verranno salvate.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>AIDownloadPageForm.ui</name>
    <message>
        <location filename="../form/aiTools/AIDownloadPageForm.ui.qml" line="+50"/>
        <source>Download progress</source>
        <translation>Avanzamento download</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Download failed, please try again</source>
        <translation>Download non riuscito, riprova</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Download Again</source>
        <translation>Scarica di nuovo</translation>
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
        <translation>Analisi non riuscita</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+8"/>
        <location line="+25"/>
        <source>Please try again.</source>
        <translation>Riprova.</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+33"/>
        <source>Choose File</source>
        <translation>Scegli file</translation>
    </message>
</context>
<context>
    <name>AIModelManager</name>
    <message>
        <location filename="../manager/AIModelManager.qml" line="+113"/>
        <source>Cannot reach the model server.</source>
        <translation>Impossibile raggiungere il server dei modelli.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server answered %1.</source>
        <translation>Il server ha risposto %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The download broke off.</source>
        <translation>Il download si è interrotto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The model file cannot be written.</source>
        <translation>Impossibile scrivere il file del modello.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The downloaded file is damaged.</source>
        <translation>Il file scaricato è danneggiato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The downloaded file could not be checked.</source>
        <translation>Impossibile verificare il file scaricato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The model could not be unpacked.</source>
        <translation>Impossibile decomprimere il modello.</translation>
    </message>
</context>
<context>
    <name>AIProgressCancelDialog</name>
    <message>
        <location filename="../dialog/AIProgressCancelDialog.qml" line="+10"/>
        <source>Translating...</source>
        <translation>Traduzione in corso...</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>AIProgressDialog</name>
    <message>
        <location filename="../dialog/AIProgressDialog.qml" line="+10"/>
        <source>Exporting...</source>
        <translation>Esportazione in corso...</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../dialog/AboutDialog.qml" line="+13"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Version: %1</source>
        <translation>Versione: %1</translation>
    </message>
</context>
<context>
    <name>AddFileFaildDialog</name>
    <message>
        <location filename="../dialog/AddFileFaildDialog.qml" line="+14"/>
        <location line="+19"/>
        <source>Unable to import the file:</source>
        <translation>Impossibile importare il file:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Please check your file and try again later.</source>
        <translation>Controlla il file e riprova più tardi.</translation>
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
        <translation>Aggiunta dei file</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Adding files: </source>
        <translation>Aggiunta dei file: </translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>AddFilesPageForm.ui</name>
    <message>
        <location filename="../convertBaseUI/AddFilesPageForm.ui.qml" line="+15"/>
        <source>Choose Files</source>
        <translation>Scegli i file</translation>
    </message>
</context>
<context>
    <name>AudioConverterFinishedPage</name>
    <message>
        <location filename="../form/audioConverter/AudioConverterFinishedPage.qml" line="+5"/>
        <source>You don&apos;t have any converted audio yet.</source>
        <translation>Non hai ancora audio convertiti.</translation>
    </message>
</context>
<context>
    <name>AudioConverterIndexPage</name>
    <message>
        <location filename="../form/audioConverter/AudioConverterIndexPage.qml" line="+6"/>
        <source>Add or drag audio files here to start conversion</source>
        <translation>Aggiungi o trascina qui i file audio per avviare la conversione</translation>
    </message>
</context>
<context>
    <name>AudioConverterTabPage</name>
    <message>
        <location filename="../form/audioConverter/AudioConverterTabPage.qml" line="+10"/>
        <source>Audio Converter</source>
        <translation>Converti audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converting</source>
        <translation>Conversione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Completato</translation>
    </message>
</context>
<context>
    <name>AudioConvertingPage</name>
    <message>
        <location filename="../form/audioConverter/AudioConvertingPage.qml" line="+5"/>
        <source>Convert All</source>
        <translation>Converti tutto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
</context>
<context>
    <name>AudioExtractingPage</name>
    <message>
        <location filename="../form/audioExtractor/AudioExtractingPage.qml" line="+5"/>
        <source>Extract All</source>
        <translation>Estrai tutto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract</source>
        <translation>Estrai</translation>
    </message>
</context>
<context>
    <name>AudioExtractorFinishedPage</name>
    <message>
        <location filename="../form/audioExtractor/AudioExtractorFinishedPage.qml" line="+5"/>
        <source>You don&apos;t have any extracted audio yet.</source>
        <translation>Non hai ancora audio estratti.</translation>
    </message>
</context>
<context>
    <name>AudioExtractorIndexPage</name>
    <message>
        <location filename="../form/audioExtractor/AudioExtractorIndexPage.qml" line="+6"/>
        <source>Add or drag video files here to start extraction</source>
        <translation>Aggiungi o trascina qui i file video per avviare l&apos;estrazione</translation>
    </message>
</context>
<context>
    <name>AudioExtractorTabPage</name>
    <message>
        <location filename="../form/audioExtractor/AudioExtractorTabPage.qml" line="+10"/>
        <source>Audio Extractor</source>
        <translation>Estrai audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting</source>
        <translation>Estrazione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Completato</translation>
    </message>
</context>
<context>
    <name>BaseDialogTitle</name>
    <message>
        <location filename="../dialog/BaseDialogTitle.qml" line="+68"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ColorSelector</name>
    <message>
        <location filename="../widget/ColorSelector.qml" line="+9"/>
        <source>Select Color</source>
        <translation>Seleziona colore</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <location filename="../utils/CommonUtils.js" line="+179"/>
        <source>All Supported Formats</source>
        <translation>Tutti i formati supportati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Supported Video Formats</source>
        <translation>Tutti i formati video supportati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Supported Audio Formats</source>
        <translation>Tutti i formati audio supportati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Supported Subtitle Formats</source>
        <translation>Tutti i formati di sottotitoli supportati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Supported Image Formats</source>
        <translation>Tutti i formati di immagine supportati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Rename File</source>
        <translation>Rinomina file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The name you entered already exists. Please use a different name.</source>
        <translation>Il nome inserito esiste già. Usa un nome diverso.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete File</source>
        <translation>Elimina file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to delete this file because it is in use.</source>
        <translation>Impossibile eliminare il file perché è in uso.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Playback Error</source>
        <translation>Errore di riproduzione</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error Tips</source>
        <translation>Avviso di errore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An error occurred. Please try again later.</source>
        <translation>Si è verificato un errore. Riprova più tardi.</translation>
    </message>
    <message>
        <location line="+209"/>
        <source>The source file is missing.</source>
        <translation>Il file di origine è mancante.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The source file cannot be read.</source>
        <translation>Impossibile leggere il file di origine.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The source file ends early.</source>
        <translation>Il file di origine termina prima del previsto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output folder is missing.</source>
        <translation>La cartella di output è mancante.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output folder is read-only.</source>
        <translation>La cartella di output è di sola lettura.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough free space in the output folder.</source>
        <translation>Spazio libero insufficiente nella cartella di output.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output file name is too long.</source>
        <translation>Il nome del file di output è troppo lungo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The source file ends early, at %1.</source>
        <translation>Il file di origine termina prima del previsto, a %1.</translation>
    </message>
</context>
<context>
    <name>CompressConfigDialog</name>
    <message>
        <location filename="../dialog/CompressConfigDialog.qml" line="+16"/>
        <source>File Compression Settings</source>
        <translation>Impostazioni di compressione</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+45"/>
        <source>File Size</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Small size</source>
        <translation>Dimensione ridotta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recommended range</source>
        <translation>Intervallo consigliato</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>High quality</source>
        <translation>Alta qualità</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+9"/>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+14"/>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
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
        <translation>Il bitrate costante (CBR) consente di ottenere un file esattamente della dimensione scelta.</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>When selecting the Variable Bitrate (VBR), the file size cannot be predicted.</source>
        <translation>Con il bitrate variabile (VBR) non è possibile prevedere la dimensione del file.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Variable Bitrate (VBR) allows you to reduce the file size to between one-half and one-quarter of the original size. But the file size cannot be predicted.</source>
        <translation>Il bitrate variabile (VBR) consente di ridurre il file a una dimensione compresa tra la metà e un quarto dell&apos;originale. Tuttavia, la dimensione del file non è prevedibile.</translation>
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
        <translation>Risoluzione</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Frame rate</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Sample Rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can preview 20s of the compressed video to check out the quality of the output file.</source>
        <translation>Puoi vedere un&apos;anteprima di 20 s del video compresso per verificare la qualità del file di output.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location filename="../form/videoCompress/CompressSetting.js" line="+82"/>
        <source>Smart Fit</source>
        <translation>Automatico</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <location filename="../dialog/ConfirmDialog.qml" line="+9"/>
        <source>Operation Is in Progress</source>
        <translation>Operazione in corso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current task will be cancelled if you exit. Do you want to exit?</source>
        <translation>Se esci, l&apos;attività corrente verrà annullata. Vuoi uscire?</translation>
    </message>
</context>
<context>
    <name>Constant</name>
    <message>
        <location filename="../utils/Constant.js" line="+7"/>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High (Recommended)</source>
        <translation>Alta (consigliata)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Variable Bitrate (VBR)</source>
        <translation>Bitrate variabile (VBR)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Constant Bitrate (CBR)</source>
        <translation>Bitrate costante (CBR)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
</context>
<context>
    <name>DeleteFileConfirmDialog</name>
    <message>
        <location filename="../dialog/DeleteFileConfirmDialog.qml" line="+20"/>
        <source>Are you sure you want to delete the selected file?</source>
        <translation>Vuoi eliminare il file selezionato?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to delete all the files?</source>
        <translation>Vuoi eliminare tutti i file?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete File</source>
        <translation>Elimina file</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>EditorOperateItem</name>
    <message>
        <location filename="../convertBaseUI/EditorOperateItem.qml" line="+53"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>Enum</name>
    <message>
        <location filename="../utils/Enum.js" line="+136"/>
        <source>Autumn</source>
        <translation>Autunno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blossom</source>
        <translation>Fioritura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breeze</source>
        <translation>Brezza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Candle</source>
        <translation>Candela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canyon</source>
        <translation>Canyon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coral</source>
        <translation>Corallo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dawn</source>
        <translation>Alba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dune</source>
        <translation>Duna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ember</source>
        <translation>Brace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forest</source>
        <translation>Foresta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frost</source>
        <translation>Brina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glacier</source>
        <translation>Ghiacciaio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harbor</source>
        <translation>Porto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Honey</source>
        <translation>Miele</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ivory</source>
        <translation>Avorio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lagoon</source>
        <translation>Laguna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lavender</source>
        <translation>Lavanda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meadow</source>
        <translation>Prato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mist</source>
        <translation>Foschia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moss</source>
        <translation>Muschio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Night</source>
        <translation>Notte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ocean</source>
        <translation>Oceano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pebble</source>
        <translation>Ciottolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prairie</source>
        <translation>Prateria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quartz</source>
        <translation>Quarzo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rust</source>
        <translation>Ruggine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sage</source>
        <translation>Salvia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sepia</source>
        <translation>Seppia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slate</source>
        <translation>Ardesia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunset</source>
        <translation>Tramonto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velvet</source>
        <translation>Velluto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Willow</source>
        <translation>Salice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Winter</source>
        <translation>Inverno</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Alta</translation>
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
        <translation>Esporta sottotitoli</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+37"/>
        <source>Output folder</source>
        <translation>Cartella di output</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No subtitles in this file</source>
        <translation>Nessun sottotitolo in questo file</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Subtitles</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>GifCaption</name>
    <message>
        <location filename="../form/gifMaker/GifCaption.qml" line="+75"/>
        <source>Caption</source>
        <translation>Testo</translation>
    </message>
</context>
<context>
    <name>GifCaptionSettings</name>
    <message>
        <location filename="../form/gifMaker/GifCaptionSettings.qml" line="+22"/>
        <location line="+10"/>
        <source>Add Text</source>
        <translation>Aggiungi testo</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Enter text</source>
        <translation>Inserisci il testo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Text Style</source>
        <translation>Stile testo</translation>
    </message>
</context>
<context>
    <name>GifMakerP2G</name>
    <message>
        <location filename="../form/gifMaker/GifMakerP2G.qml" line="+22"/>
        <source>Click the &lt;font color=&quot;#7965FF&quot;&gt;“+” button&lt;/font&gt; to add a picture.</source>
        <translation>Fai clic sul pulsante &lt;font color=&quot;#7965FF&quot;&gt;“+”&lt;/font&gt; per aggiungere un&apos;immagine.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Support deleting multiple pictures by pressing the &lt;font color=&quot;#7965FF&quot;&gt;Delete&lt;/font&gt; key.</source>
        <translation>Premi il tasto &lt;font color=&quot;#7965FF&quot;&gt;Canc&lt;/font&gt; per eliminare più immagini insieme.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Support selecting multiple pictures by pressing the &lt;font color=&quot;#7965FF&quot;&gt;Ctrl/Shift&lt;/font&gt; key.</source>
        <translation>Tieni premuto &lt;font color=&quot;#7965FF&quot;&gt;Ctrl/Maiusc&lt;/font&gt; per selezionare più immagini.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pressing and dragging the picture to change the play order.</source>
        <translation>Trascina un&apos;immagine per cambiare l&apos;ordine di riproduzione.</translation>
    </message>
</context>
<context>
    <name>GifMakerP2GForm.ui</name>
    <message>
        <location filename="../form/gifMaker/GifMakerP2GForm.ui.qml" line="+11"/>
        <source>Pictures to GIF</source>
        <translation>Da immagini a GIF</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Play Order</source>
        <translation>Ordine di riproduzione</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Output Settings</source>
        <translation>Impostazioni di output</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+7"/>
        <location line="+9"/>
        <source>Duration of a picture:</source>
        <translation>Durata per immagine:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create GIF</source>
        <translation>Crea GIF</translation>
    </message>
</context>
<context>
    <name>GifMakerTabPage</name>
    <message>
        <location filename="../form/gifMaker/GifMakerTabPage.qml" line="+79"/>
        <source>Supported video resolution: 4096*2160 (Maximum), 128*96 (Minimum)</source>
        <translation>Risoluzione video supportata: 4096*2160 (massimo), 128*96 (minimo)</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Choose File</source>
        <translation>Scegli file</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose Files</source>
        <translation>Scegli i file</translation>
    </message>
</context>
<context>
    <name>GifMakerTabPageForm.ui</name>
    <message>
        <location filename="../form/gifMaker/GifMakerTabPageForm.ui.qml" line="+36"/>
        <source>GIF Maker</source>
        <translation>Crea GIF</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Choose File</source>
        <translation>Scegli file</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add a video to start making GIF.</source>
        <translation>Aggiungi un video per iniziare a creare una GIF.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add pictures to start making GIF</source>
        <translation>Aggiungi immagini per iniziare a creare una GIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supported format: PNG, JPG, JPEG and BMP</source>
        <translation>Formati supportati: PNG, JPG, JPEG e BMP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Files</source>
        <translation>Scegli i file</translation>
    </message>
</context>
<context>
    <name>GifMakerV2G</name>
    <message>
        <location filename="../form/gifMaker/GifMakerV2G.qml" line="+258"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
</context>
<context>
    <name>GifMakerV2GForm.ui</name>
    <message>
        <location filename="../form/gifMaker/GifMakerV2GForm.ui.qml" line="+12"/>
        <source>Video to GIF</source>
        <translation>Da video a GIF</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Previous Frame</source>
        <translation>Fotogramma precedente</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Next Frame</source>
        <translation>Fotogramma successivo</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+79"/>
        <location line="+4"/>
        <source>Start Time</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+78"/>
        <location line="+4"/>
        <source>End Time</source>
        <translation>Fine</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Output Settings</source>
        <translation>Impostazioni di output</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Keep original ratio</source>
        <translation>Mantieni proporzioni originali</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>Frame Rate</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create GIF</source>
        <translation>Crea GIF</translation>
    </message>
</context>
<context>
    <name>GifOrderView</name>
    <message>
        <location filename="../form/gifMaker/GifOrderView.qml" line="+39"/>
        <source>Play Order</source>
        <translation>Ordine di riproduzione</translation>
    </message>
    <message>
        <location line="+295"/>
        <source>Add Pictures</source>
        <translation>Aggiungi immagini</translation>
    </message>
</context>
<context>
    <name>GifSaveTo</name>
    <message>
        <location filename="../form/gifMaker/GifSaveTo.qml" line="+19"/>
        <location line="+50"/>
        <source>Same as source</source>
        <translation>Come la sorgente</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Others</source>
        <translation>Altra cartella</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+15"/>
        <location line="+21"/>
        <source>Save to</source>
        <translation>Salva in</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
</context>
<context>
    <name>GifSizeBoxes</name>
    <message>
        <location filename="../form/gifMaker/GifSizeBoxes.qml" line="+36"/>
        <source>It does not support setting the output size of GIF to an odd number</source>
        <translation>La dimensione di output della GIF non può essere un numero dispari</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
</context>
<context>
    <name>ItemThumbnail</name>
    <message>
        <location filename="../convertBaseUI/ItemThumbnail.qml" line="+22"/>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <location filename="../menu/LanguageMenu.qml" line="+19"/>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>MConverterCore</name>
    <message>
        <location filename="../form/commonConverter/MConverterCore.qml" line="+43"/>
        <source>Same as source</source>
        <translation>Come la sorgente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Others</source>
        <translation>Altra cartella</translation>
    </message>
    <message>
        <location line="+555"/>
        <source>Are you sure you want to stop merging this file?</source>
        <translation>Vuoi interrompere l&apos;unione di questo file?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stop Merging</source>
        <translation>Interrompi unione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop Extracting</source>
        <translation>Interrompi estrazione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to stop extracting this file?</source>
        <translation>Vuoi interrompere l&apos;estrazione di questo file?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop Converting</source>
        <translation>Interrompi conversione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to stop converting this file?</source>
        <translation>Vuoi interrompere la conversione di questo file?</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>Don’t show this again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Delete the local file as well</source>
        <translation>Elimina anche il file locale</translation>
    </message>
</context>
<context>
    <name>MConverterTabPage</name>
    <message>
        <location filename="../form/commonConverter/MConverterTabPage.qml" line="+138"/>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add Folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
</context>
<context>
    <name>MConverterTabPageForm.ui</name>
    <message>
        <location filename="../form/commonConverter/MConverterTabPageForm.ui.qml" line="+48"/>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
</context>
<context>
    <name>MConvertingItem</name>
    <message>
        <location filename="../form/commonConverter/MConvertingItem.qml" line="+115"/>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Enter media name</source>
        <translation>Inserisci il nome</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Output settings</source>
        <translation>Impostazioni di output</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+2"/>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+2"/>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Continue</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Merge failed. Please try again later.</source>
        <translation>Unione non riuscita. Riprova più tardi.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conversion failed. Please try again later.</source>
        <translation>Conversione non riuscita. Riprova più tardi.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>MConvertingPage</name>
    <message>
        <location filename="../form/commonConverter/MConvertingPage.qml" line="+11"/>
        <source>Convert All</source>
        <translation>Converti tutto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <location line="+69"/>
        <location line="+3"/>
        <location line="+2"/>
        <location line="+13"/>
        <source>Media Info</source>
        <translation>Informazioni file</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+3"/>
        <location line="+12"/>
        <source>Open file location</source>
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+12"/>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+12"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <location line="+19"/>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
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
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Continue</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Same as source</source>
        <translation>Come la sorgente</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Start Merging</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Merge Files</source>
        <translation>Unisci file</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Save to</source>
        <translation>Salva in</translation>
    </message>
</context>
<context>
    <name>MConvertingPageForm.ui</name>
    <message>
        <location filename="../form/commonConverter/MConvertingPageForm.ui.qml" line="+49"/>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Click here to select the output format</source>
        <translation>Fai clic qui per scegliere il formato di output</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Output format:</source>
        <translation>Formato di output:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save to:</source>
        <translation>Salva in:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save to</source>
        <translation>Salva in</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Merge all files</source>
        <translation>Unisci tutti i file</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>High-speed conversion</source>
        <translation>Conversione rapida</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>GPU Acceleration</source>
        <translation>Accelerazione GPU</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>MFinishedItem</name>
    <message>
        <location filename="../form/commonConverter/MFinishedItem.qml" line="+73"/>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Enter media name</source>
        <translation>Inserisci il nome</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
</context>
<context>
    <name>MFinishedPage</name>
    <message>
        <location filename="../form/commonConverter/MFinishedPage.qml" line="+22"/>
        <location line="+5"/>
        <source>Media Info</source>
        <translation>Informazioni file</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+20"/>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Open file location</source>
        <translation>Apri percorso file</translation>
    </message>
</context>
<context>
    <name>MFinishedPageForm.ui</name>
    <message>
        <location filename="../form/commonConverter/MFinishedPageForm.ui.qml" line="+30"/>
        <source>Finished files</source>
        <translation>File completati</translation>
    </message>
</context>
<context>
    <name>MRowStatus</name>
    <message>
        <location filename="../form/commonConverter/MRowStatus.qml" line="+17"/>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished</source>
        <translation>Completato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
</context>
<context>
    <name>MSettingTable</name>
    <message>
        <location filename="../dialog/moreOptions/MSettingTable.qml" line="+30"/>
        <source>Presets</source>
        <translation>Preset</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Same as source</source>
        <translation>Come la sorgente</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Smart Fit</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>MTrimRangeSlider</name>
    <message>
        <location filename="../convertBaseUI/MTrimRangeSlider.qml" line="+24"/>
        <source>Trim</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>End</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>MainPageForm.ui</name>
    <message>
        <location filename="../form/MainPageForm.ui.qml" line="+58"/>
        <source>Video Converter</source>
        <translation>Converti video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Compress</source>
        <translation>Comprimi video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Converter</source>
        <translation>Converti audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Extractor</source>
        <translation>Estrai audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF Maker</source>
        <translation>Crea GIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitle Generator</source>
        <translation>Crea sottotitoli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vocal Remover</source>
        <translation>Rimuovi voce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noise Remover</source>
        <translation>Rimuovi rumore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Downloader</source>
        <translation>Scarica video</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
</context>
<context>
    <name>MakeGifProgressDialog</name>
    <message>
        <location filename="../dialog/MakeGifProgressDialog.qml" line="+27"/>
        <source>Are you sure you want to cancel?</source>
        <translation>Vuoi annullare?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Congratulations!</source>
        <translation>Congratulazioni!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+85"/>
        <source>Making GIF…</source>
        <translation>Creazione GIF…</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>GIF making is in progress.</source>
        <translation>Creazione della GIF in corso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF made successfully!</source>
        <translation>GIF creata correttamente!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sorry! Failed to make GIF.</source>
        <translation>Spiacenti, impossibile creare la GIF.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Yes</source>
        <translation>Sì</translation>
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
        <translation>Informazioni di base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Size</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video Stream</source>
        <translation>Flusso video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Encoder</source>
        <translation>Encoder video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aspect Ratio</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame Rate</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Bitrate</source>
        <translation>Bitrate video</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audio Stream</source>
        <translation>Flusso audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Encoder</source>
        <translation>Encoder audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample Rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Channel</source>
        <translation>Canale audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Bitrate</source>
        <translation>Bitrate audio</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+17"/>
        <source>Media Info</source>
        <translation>Informazioni file</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>MergeFinishedPage</name>
    <message>
        <location filename="../form/merge/MergeFinishedPage.qml" line="+5"/>
        <source>You don&apos;t have any merged videos yet.</source>
        <translation>Non hai ancora video uniti.</translation>
    </message>
</context>
<context>
    <name>MergeIndexPage</name>
    <message>
        <location filename="../form/merge/MergeIndexPage.qml" line="+6"/>
        <source>Add or drag files here to start merging</source>
        <translation>Aggiungi o trascina qui i file per avviare l&apos;unione</translation>
    </message>
</context>
<context>
    <name>MergeTabPage</name>
    <message>
        <location filename="../form/merge/MergeTabPage.qml" line="+12"/>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merging</source>
        <translation>Unione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Completato</translation>
    </message>
</context>
<context>
    <name>MergingPage</name>
    <message>
        <location filename="../form/merge/MergingPage.qml" line="+5"/>
        <source>Start Merging</source>
        <translation>Unisci</translation>
    </message>
</context>
<context>
    <name>MoreMenu</name>
    <message>
        <location filename="../menu/MoreMenu.qml" line="+9"/>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Online Help</source>
        <translation>Guida online</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Technical Support</source>
        <translation>Supporto tecnico</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Check for Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>MoreOptionsDialog</name>
    <message>
        <location filename="../dialog/MoreOptionsDialog.qml" line="+31"/>
        <location line="+88"/>
        <source>More Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
</context>
<context>
    <name>MoreOptionsSettingDialog</name>
    <message>
        <location filename="../dialog/MoreOptionsSettingDialog.qml" line="+23"/>
        <location line="+70"/>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Smart Fit</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+8"/>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+6"/>
        <source>Same as source</source>
        <translation>Come la sorgente</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low</source>
        <translation>Bassa</translation>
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
        <translation>Risoluzione</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Frame Rate</source>
        <translation>Frequenza fotogrammi</translation>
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
        <translation>Canale</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sample Rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>NoiseRemoverDetailPage</name>
    <message>
        <location filename="../form/noiseRemover/NoiseRemoverDetailPage.qml" line="+8"/>
        <source>Noise Remover</source>
        <translation>Rimuovi rumore</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Denoise</source>
        <translation>Senza rumore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>NoiseRemoverPage</name>
    <message>
        <location filename="../form/noiseRemover/NoiseRemoverPage.qml" line="+10"/>
        <source>Noise Remover</source>
        <translation>Rimuovi rumore</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Automatically removing background noise by AI analysis...</source>
        <translation>Rimozione automatica del rumore di fondo con analisi IA...</translation>
    </message>
</context>
<context>
    <name>PageLoading</name>
    <message>
        <location filename="../convertBaseUI/PageLoading.qml" line="+9"/>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
</context>
<context>
    <name>PlayerDialog</name>
    <message>
        <location filename="../dialog/PlayerDialog.qml" line="+263"/>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Making the preview... %1%</source>
        <translation>Creazione dell&apos;anteprima... %1%</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Full screen (Ctrl + Shift + F)</source>
        <translation>Schermo intero (Ctrl + Maiusc + F)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Window size (Esc)</source>
        <translation>Dimensione finestra (Esc)</translation>
    </message>
</context>
<context>
    <name>SeparationDetailPage</name>
    <message>
        <location filename="../form/aiTools/SeparationDetailPage.qml" line="+52"/>
        <source>Exporting...</source>
        <translation>Esportazione in corso...</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Same as source</source>
        <translation>Come la sorgente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Others</source>
        <translation>Altra cartella</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+6"/>
        <source>Export failed</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>Please try again.</source>
        <translation>Riprova.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+79"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+80"/>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+10"/>
        <location line="+31"/>
        <source>Save to</source>
        <translation>Salva in</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Choose folder</source>
        <translation>Scegli cartella</translation>
    </message>
</context>
<context>
    <name>SeparationEntryPage</name>
    <message>
        <location filename="../form/aiTools/SeparationEntryPage.qml" line="+19"/>
        <source>Add or drag a file here to start removing</source>
        <translation>Aggiungi o trascina qui un file per avviare la rimozione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot add this file because it has no audio streams. Please add another one.</source>
        <translation>Impossibile aggiungere il file perché non contiene flussi audio. Aggiungine un altro.</translation>
    </message>
</context>
<context>
    <name>SplashScreenDialog</name>
    <message>
        <location filename="../dialog/SplashScreenDialog.qml" line="+47"/>
        <location line="+45"/>
        <source>Video/Audio Processing Master</source>
        <translation>Esperto di elaborazione video e audio</translation>
    </message>
</context>
<context>
    <name>SubtitleGeneratorEditPage</name>
    <message>
        <location filename="../form/subtitleGenerator/SubtitleGeneratorEditPage.qml" line="+250"/>
        <source>Translating...</source>
        <translation>Traduzione in corso...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Translate failed</source>
        <translation>Traduzione non riuscita</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+72"/>
        <source>Please try again.</source>
        <translation>Riprova.</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Exporting...</source>
        <translation>Esportazione in corso...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Export failed</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Same as source</source>
        <translation>Come la sorgente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Others</source>
        <translation>Altra cartella</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Font color</source>
        <translation>Colore carattere</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Background color</source>
        <translation>Colore sfondo</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Save to</source>
        <translation>Salva in</translation>
    </message>
</context>
<context>
    <name>SubtitleGeneratorEditPageForm.ui</name>
    <message>
        <location filename="../form/subtitleGenerator/SubtitleGeneratorEditPageForm.ui.qml" line="+61"/>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto Subtitle Generator</source>
        <translation>Generatore automatico di sottotitoli</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+10"/>
        <source>Translate as</source>
        <translation>Traduci in</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+6"/>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font color</source>
        <translation>Colore carattere</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+10"/>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Background color</source>
        <translation>Colore sfondo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Top</source>
        <translation>Alto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Middle</source>
        <translation>Centro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom</source>
        <translation>Basso</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Export Subtitle</source>
        <translation>Esporta sottotitoli</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+11"/>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+9"/>
        <source>Save to</source>
        <translation>Salva in</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Choose folder</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>SubtitleGeneratorPage</name>
    <message>
        <location filename="../form/subtitleGenerator/SubtitleGeneratorPage.qml" line="+19"/>
        <source>Auto Subtitle Generator</source>
        <translation>Generatore automatico di sottotitoli</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add or drag the file here to start generating</source>
        <translation>Aggiungi o trascina qui il file per avviare la generazione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Automatically identifying vocals and generating subtitles by AI analysis...</source>
        <translation>Riconoscimento automatico delle voci e generazione dei sottotitoli con analisi IA...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot add this file because it has no audio or video streams. Please add another one.</source>
        <translation>Impossibile aggiungere il file perché non contiene flussi audio o video. Aggiungine un altro.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Analysis complete</source>
        <translation>Analisi completata</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Analysis complete, there is no vocal audio in the video</source>
        <translation>Analisi completata: il video non contiene voci.</translation>
    </message>
</context>
<context>
    <name>SubtitleRow</name>
    <message>
        <location filename="../form/subtitleGenerator/SubtitleRow.qml" line="+62"/>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Subtitle text</source>
        <translation>Testo del sottotitolo</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <location filename="../dialog/moreOptions/Tabs.qml" line="+19"/>
        <source>Recently</source>
        <translation>Recenti</translation>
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
        <translation>Dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Video</source>
        <translation>Video web</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
</context>
<context>
    <name>TimeBox</name>
    <message>
        <location filename="../widget/TimeBox.qml" line="+86"/>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Frames</source>
        <translation>Fotogrammi</translation>
    </message>
</context>
<context>
    <name>ToolBarForm.ui</name>
    <message>
        <location filename="../form/ToolBarForm.ui.qml" line="+44"/>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <location filename="../dialog/UpdateDialog.qml" line="+23"/>
        <location line="+102"/>
        <source>Check for Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>The update checker did not start.</source>
        <translation>Il controllo degli aggiornamenti non è stato avviato.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No answer from the update checker.</source>
        <translation>Nessuna risposta dal controllo degli aggiornamenti.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Checking for a new version, please wait...</source>
        <translation>Ricerca di una nuova versione in corso, attendere...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Version: %1</source>
        <translation>Versione: %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update Now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Congratulations!</source>
        <translation>Congratulazioni!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You are using the latest version.</source>
        <translation>Stai usando la versione più recente.</translation>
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
        <translation>Impossibile verificare gli aggiornamenti</translation>
    </message>
</context>
<context>
    <name>VideoCompress</name>
    <message>
        <location filename="../form/videoCompress/CompressRows.js" line="+153"/>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+13"/>
        <source>Continue</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <source>Compress</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Add File</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+6"/>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+6"/>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>Media Info</source>
        <translation>Informazioni file</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+6"/>
        <source>Open file location</source>
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
</context>
<context>
    <name>VideoCompressAddFilesPage</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressAddFilesPage.qml" line="+16"/>
        <source>Add or drag video files to start compression</source>
        <translation>Aggiungi o trascina i file video per avviare la compressione</translation>
    </message>
</context>
<context>
    <name>VideoCompressCore</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressCore.qml" line="+50"/>
        <source>Same as source</source>
        <translation>Come la sorgente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Others</source>
        <translation>Altra cartella</translation>
    </message>
    <message>
        <location line="+330"/>
        <source>Compression failed. Please try again later.</source>
        <translation>Compressione non riuscita. Riprova più tardi.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Stop Compressing</source>
        <translation>Interrompi compressione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to stop compressing this file?</source>
        <translation>Vuoi interrompere la compressione di questo file?</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Don’t show this again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Delete the compressed file as well</source>
        <translation>Elimina anche il file compresso</translation>
    </message>
</context>
<context>
    <name>VideoCompressResponseManager</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressResponseManager.qml" line="+232"/>
        <source>These files were not converted when the program stopped:</source>
        <translation>Questi file non sono stati convertiti quando il programma si è arrestato:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>They are back in their lists to start again.</source>
        <translation>Sono di nuovo nei rispettivi elenchi per ricominciare.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Files Not Converted</source>
        <translation>File non convertiti</translation>
    </message>
</context>
<context>
    <name>VideoCompressTabPage</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressTabPage.qml" line="+108"/>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add Folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
</context>
<context>
    <name>VideoCompressTabPageForm.ui</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressTabPageForm.ui.qml" line="+27"/>
        <source>Video Compress</source>
        <translation>Comprimi video</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compressing</source>
        <translation>Compressione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Completato</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
</context>
<context>
    <name>VideoCompressedItem</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressedItem.qml" line="+73"/>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enter media name</source>
        <translation>Inserisci il nome</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
</context>
<context>
    <name>VideoCompressedPage</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressedPage.qml" line="+47"/>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media Info</source>
        <translation>Informazioni file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open file location</source>
        <translation>Apri percorso file</translation>
    </message>
</context>
<context>
    <name>VideoCompressedPageForm.ui</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressedPageForm.ui.qml" line="+21"/>
        <source>No compressed videos</source>
        <translation>Nessun video compresso</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Finished</source>
        <translation>Completato</translation>
    </message>
</context>
<context>
    <name>VideoCompressingItem</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressingItem.qml" line="+110"/>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Enter media name</source>
        <translation>Inserisci il nome</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Output settings</source>
        <translation>Impostazioni di output</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Compression failed. Please try again later.</source>
        <translation>Compressione non riuscita. Riprova più tardi.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>VideoCompressingPage</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressingPage.qml" line="+130"/>
        <source>Save to</source>
        <translation>Salva in</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compress</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add File</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media Info</source>
        <translation>Informazioni file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open file location</source>
        <translation>Apri percorso file</translation>
    </message>
</context>
<context>
    <name>VideoCompressingPageForm.ui</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressingPageForm.ui.qml" line="+43"/>
        <location line="+8"/>
        <source>File Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+8"/>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+10"/>
        <source>Save to</source>
        <translation>Salva in</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Compress All</source>
        <translation>Comprimi tutto</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel All</source>
        <translation>Annulla tutto</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Compressing</source>
        <translation>Compressione</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Changing the parameter of the selected file will cause all the files to change.</source>
        <translation>Le modifiche ai parametri del file selezionato si applicano a tutti i file.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>VideoConverterFinishedPage</name>
    <message>
        <location filename="../form/videoConverter/VideoConverterFinishedPage.qml" line="+5"/>
        <source>You don&apos;t have any converted videos yet.</source>
        <translation>Non hai ancora video convertiti.</translation>
    </message>
</context>
<context>
    <name>VideoConverterIndexPage</name>
    <message>
        <location filename="../form/videoConverter/VideoConverterIndexPage.qml" line="+6"/>
        <source>Add or drag video/audio files to start conversion</source>
        <translation>Aggiungi o trascina i file video/audio per avviare la conversione</translation>
    </message>
</context>
<context>
    <name>VideoConverterTabPage</name>
    <message>
        <location filename="../form/videoConverter/VideoConverterTabPage.qml" line="+10"/>
        <source>Video Converter</source>
        <translation>Converti video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converting</source>
        <translation>Conversione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Completato</translation>
    </message>
</context>
<context>
    <name>VideoConvertingPage</name>
    <message>
        <location filename="../form/videoConverter/VideoConvertingPage.qml" line="+5"/>
        <source>Convert All</source>
        <translation>Converti tutto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
</context>
<context>
    <name>VideoDownLoaderPageForm.ui</name>
    <message>
        <location filename="../form/videoDownloader/VideoDownLoaderPageForm.ui.qml" line="+38"/>
        <source>Best Video Downloader to Download Video &amp; Audio from 1000+ Sites</source>
        <translation>Il miglior downloader per scaricare video &amp; audio da oltre 1000 siti</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Get Now</source>
        <translation>Scarica ora</translation>
    </message>
</context>
<context>
    <name>VideoEditorAddFilesPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorAddFilesPageForm.ui.qml" line="+8"/>
        <source>Add files to start editing</source>
        <translation>Aggiungi file per iniziare a modificare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
</context>
<context>
    <name>VideoEditorApplyAllDialog</name>
    <message>
        <location filename="../dialog/VideoEditorApplyAllDialog.qml" line="+12"/>
        <source>Apply to All</source>
        <translation>Applica a tutti</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Apply the current settings to all files?</source>
        <translation>Applicare le impostazioni correnti a tutti i file?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Don&apos;t show this again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>VideoEditorAudioPage</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorAudioPage.qml" line="+14"/>
        <source>Original Audio</source>
        <translation>Audio originale</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Add Audio</source>
        <translation>Aggiungi audio</translation>
    </message>
</context>
<context>
    <name>VideoEditorAudioPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorAudioPageForm.ui.qml" line="+29"/>
        <source>Audio Tracks</source>
        <translation>Tracce audio</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fade In</source>
        <translation>Fade-in</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fade Out</source>
        <translation>Fade-out</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove Noise</source>
        <translation>Rimuovi rumore</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Delay</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add Audio</source>
        <translation>Aggiungi audio</translation>
    </message>
</context>
<context>
    <name>VideoEditorCropPage</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorCropPage.qml" line="+15"/>
        <source>Keep Original</source>
        <translation>Mantieni originale</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Crop Size</source>
        <translation>Dimensione ritaglio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stretch</source>
        <translation>Allunga</translation>
    </message>
</context>
<context>
    <name>VideoEditorCropPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorCropPageForm.ui.qml" line="+30"/>
        <location line="+1"/>
        <source>Aspect Ratio</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Zoom</source>
        <translation>Ridimensionamento</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rotate Left</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate Right</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip Horizontal</source>
        <translation>Capovolgi in orizzontale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip Vertical</source>
        <translation>Capovolgi in verticale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>VideoEditorEditingPage</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorEditingPage.qml" line="+281"/>
        <source>Output folder</source>
        <translation>Cartella di output</translation>
    </message>
</context>
<context>
    <name>VideoEditorEditingPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorEditingPageForm.ui.qml" line="+45"/>
        <source>Editing</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Media Info</source>
        <translation>Informazioni file</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export Subtitles</source>
        <translation>Esporta sottotitoli</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restore</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Merge into one video</source>
        <translation>Unisci in un unico video</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Output folder</source>
        <translation>Cartella di output</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel All</source>
        <translation>Annulla tutto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>VideoEditorEffectPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorEffectPageForm.ui.qml" line="+27"/>
        <location line="+1"/>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>White Balance</source>
        <translation>Bilanciamento del bianco</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Sharpness</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Noise</source>
        <translation>Rumore</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>VideoEditorExportDialog</name>
    <message>
        <location filename="../dialog/VideoEditorExportDialog.qml" line="+18"/>
        <source>Export Settings</source>
        <translation>Impostazioni di esportazione</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+4"/>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+4"/>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Video Codec</source>
        <translation>Codec video</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Frame Rate</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>VideoEditorFinishedPage</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorFinishedPage.qml" line="+78"/>
        <source>Delete the local file as well</source>
        <translation>Elimina anche il file locale</translation>
    </message>
</context>
<context>
    <name>VideoEditorFinishedPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorFinishedPageForm.ui.qml" line="+27"/>
        <source>No edited files yet</source>
        <translation>Nessun file modificato</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Finished</source>
        <translation>Completato</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Media Info</source>
        <translation>Informazioni file</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>VideoEditorMainPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorMainPageForm.ui.qml" line="+46"/>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Output Preview</source>
        <translation>Anteprima output</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Previous frame (←)</source>
        <translation>Fotogramma precedente (←)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play/Pause (Space)</source>
        <translation>Riproduci/Pausa (Spazio)</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Video/Audio</source>
        <translation>Video/Audio</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Previous (Ctrl + ←)</source>
        <translation>File precedente (Ctrl + ←)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Next frame (→)</source>
        <translation>Fotogramma successivo (→)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next (Ctrl + →)</source>
        <translation>File successivo (Ctrl + →)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full screen (Ctrl + Shift + F)</source>
        <translation>Schermo intero (Ctrl + Maiusc + F)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Trim</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Effects</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Subtitle</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Watermark</source>
        <translation>Filigrana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Apply to All</source>
        <translation>Applica a tutti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>VideoEditorProjectsPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorProjectsPageForm.ui.qml" line="+26"/>
        <location line="+30"/>
        <source>Recently Edited</source>
        <translation>Modificati di recente</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Edit New File</source>
        <translation>Modifica nuovo file</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No projects yet</source>
        <translation>Nessun progetto</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Project name</source>
        <translation>Nome progetto</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
</context>
<context>
    <name>VideoEditorSaveParamsDialog</name>
    <message>
        <location filename="../dialog/VideoEditorSaveParamsDialog.qml" line="+13"/>
        <source>Save Changes</source>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save the changes to this file?</source>
        <translation>Salvare le modifiche a questo file?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Don&apos;t Save</source>
        <translation>Non salvare</translation>
    </message>
</context>
<context>
    <name>VideoEditorSubtitlePage</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorSubtitlePage.qml" line="+35"/>
        <source>No Subtitle</source>
        <translation>Nessun sottotitolo</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Add Subtitle</source>
        <translation>Aggiungi sottotitoli</translation>
    </message>
</context>
<context>
    <name>VideoEditorSubtitlePageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorSubtitlePageForm.ui.qml" line="+28"/>
        <location line="+1"/>
        <source>Subtitle</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Subtitle</source>
        <translation>Aggiungi sottotitoli</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Font Size</source>
        <translation>Dimensione carattere</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
</context>
<context>
    <name>VideoEditorTabPage</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorTabPage.qml" line="+140"/>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
</context>
<context>
    <name>VideoEditorTabPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorTabPageForm.ui.qml" line="+31"/>
        <source>Video Editor</source>
        <translation>Editor video</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Editing</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Completato</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
</context>
<context>
    <name>VideoEditorTrimPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorTrimPageForm.ui.qml" line="+38"/>
        <source>Clips</source>
        <translation>Clip</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Add Clip</source>
        <translation>Aggiungi clip</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>VideoEditorWatermarkPage</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorWatermarkPage.qml" line="+63"/>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Choose Picture</source>
        <translation>Scegli immagine</translation>
    </message>
</context>
<context>
    <name>VideoEditorWatermarkPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorWatermarkPageForm.ui.qml" line="+27"/>
        <location line="+1"/>
        <source>Watermark</source>
        <translation>Filigrana</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose Picture</source>
        <translation>Scegli immagine</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+8"/>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+6"/>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
</context>
<context>
    <name>VocalRemoverDetailPage</name>
    <message>
        <location filename="../form/vocalRemover/VocalRemoverDetailPage.qml" line="+8"/>
        <source>Vocal Remover</source>
        <translation>Rimuovi voce</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vocal</source>
        <translation>Voce</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export All</source>
        <translation>Esporta tutto</translation>
    </message>
</context>
<context>
    <name>VocalRemoverPage</name>
    <message>
        <location filename="../form/vocalRemover/VocalRemoverPage.qml" line="+10"/>
        <source>Vocal Remover</source>
        <translation>Rimuovi voce</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Automatically separating vocal and music by AI analysis...</source>
        <translation>Separazione automatica di voce e musica con analisi IA...</translation>
    </message>
</context>
<context>
    <name>WaterMaker</name>
    <message>
        <location filename="../widget/WaterMaker.qml" line="+46"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>WaterMakerSettingDialog</name>
    <message>
        <location filename="../form/gifMaker/WaterMakerSettingDialog.qml" line="+82"/>
        <location line="+6"/>
        <source>Font Family</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+6"/>
        <source>Font Size</source>
        <translation>Dimensione carattere</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Color &amp; Style</source>
        <translation>Colore &amp; stile</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Underline</source>
        <translation>Sottolineato</translation>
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
        <translation>Esci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation is in progress.</source>
        <translation>Operazione in corso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current task will be cancelled if you exit. Do you want to exit?</source>
        <translation>Se esci, l&apos;attività corrente verrà annullata. Vuoi uscire?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Program Error</source>
        <translation>Errore del programma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program error. Please restart this program.</source>
        <translation>Errore del programma. Riavvia il programma.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disk Full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot Write</source>
        <translation>Impossibile scrivere</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk of %1 is full. Free some space on it, then start Tarvio Veloment again.</source>
        <translation>Il disco di %1 è pieno. Libera un po&apos; di spazio, poi avvia di nuovo Tarvio Veloment.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tarvio Veloment cannot write to %1. Make it writable for your user, then start the program again.</source>
        <translation>Tarvio Veloment non riesce a scrivere in %1. Rendilo scrivibile per il tuo utente, poi avvia di nuovo il programma.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Presets and Lists Reset</source>
        <translation>Preset ed elenchi reimpostati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file that keeps your presets and lists was damaged. Tarvio Veloment started with a new one: your own presets and the lists of finished files are empty. The old file is kept as %1</source>
        <translation>Il file che conserva i tuoi preset e i tuoi elenchi era danneggiato. Tarvio Veloment è stato avviato con uno nuovo: i tuoi preset e gli elenchi dei file completati sono vuoti. Il vecchio file è conservato come %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No Answer</source>
        <translation>Nessuna risposta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The background service lumetd has not answered yet. Your request is still on its way, and the window shows its answer as soon as it comes. If lumetd does not answer at all, restart Tarvio Veloment.</source>
        <translation>Il servizio in background lumetd non ha ancora risposto. La tua richiesta è ancora in corso e la finestra mostrerà la sua risposta non appena arriva. Se lumetd non risponde affatto, riavvia Tarvio Veloment.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Delete File</source>
        <translation>Elimina file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to delete this file because it is in use.</source>
        <translation>Impossibile eliminare il file perché è in uso.</translation>
    </message>
    <message>
        <location line="+225"/>
        <source>Delete the local file as well</source>
        <translation>Elimina anche il file locale</translation>
    </message>
    <message>
        <location filename="../../studio/main.cpp" line="+97"/>
        <source>Tarvio Veloment is already running.</source>
        <translation>Tarvio Veloment è già in esecuzione.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use its window, or quit it before you start the program again.</source>
        <translation>Usa la sua finestra, oppure chiudilo prima di avviare di nuovo il programma.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tarvio Veloment cannot take its lock file %1 (%2).</source>
        <translation>Tarvio Veloment non riesce a ottenere il proprio file di blocco %1 (%2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file may belong to another user. Remove it, then start the program again.</source>
        <translation>Il file potrebbe appartenere a un altro utente. Rimuovilo, poi avvia di nuovo il programma.</translation>
    </message>
</context>
<context>
    <name>shared</name>
    <message>
        <location filename="SharedTexts.js" line="+8"/>
        <source>Video Converter</source>
        <translation>Converti video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Compress</source>
        <translation>Comprimi video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Converter</source>
        <translation>Converti audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Extractor</source>
        <translation>Estrai audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF Maker</source>
        <translation>Crea GIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitle Generator</source>
        <translation>Crea sottotitoli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vocal Remover</source>
        <translation>Rimuovi voce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noise Remover</source>
        <translation>Rimuovi rumore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Downloader</source>
        <translation>Scarica video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Subtitle Generator</source>
        <translation>Generatore automatico di sottotitoli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technical Support</source>
        <translation>Supporto tecnico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Online Help</source>
        <translation>Guida online</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add File</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation is in progress.</source>
        <translation>Operazione in corso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation Is in Progress</source>
        <translation>Operazione in corso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current task will be cancelled if you exit. Do you want to exit?</source>
        <translation>Se esci, l&apos;attività corrente verrà annullata. Vuoi uscire?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program Error</source>
        <translation>Errore del programma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program error. Please restart this program.</source>
        <oldsource>Program error, Please Restart this program.</oldsource>
        <translation>Errore del programma. Riavvia il programma.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Tips</source>
        <translation>Avviso di errore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An error occurred. Please try again later.</source>
        <oldsource>An error occurred, Please try again later.</oldsource>
        <translation>Si è verificato un errore. Riprova più tardi.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete File</source>
        <translation>Elimina file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to delete this file because it is in use.</source>
        <translation>Impossibile eliminare il file perché è in uso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename File</source>
        <translation>Rinomina file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The name you entered already exists. Please use a different name.</source>
        <translation>Il nome inserito esiste già. Usa un nome diverso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Playback Error</source>
        <translation>Errore di riproduzione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete the selected file?</source>
        <translation>Vuoi eliminare il file selezionato?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete all the files?</source>
        <translation>Vuoi eliminare tutti i file?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the local file as well</source>
        <translation>Elimina anche il file locale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video/Audio Processing Master</source>
        <translation>Esperto di elaborazione video e audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version: %1</source>
        <oldsource>Version:</oldsource>
        <translation>Versione: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking for a new version, please wait...</source>
        <translation>Ricerca di una nuova versione in corso, attendere...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update Now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Congratulations!</source>
        <translation>Congratulazioni!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are using the latest version.</source>
        <translation>Stai usando la versione più recente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recently</source>
        <translation>Recenti</translation>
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
        <translation>Dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Video</source>
        <translation>Video web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same as source</source>
        <translation>Come la sorgente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smart Fit</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame Rate</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample Rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media Info</source>
        <translation>Informazioni file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic Info</source>
        <translation>Informazioni di base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Size</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exporting...</source>
        <translation>Esportazione in corso...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI analyzing...</source>
        <translation>Analisi IA in corso...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Translating...</source>
        <translation>Traduzione in corso...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Files</source>
        <translation>Scegli i file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose File</source>
        <translation>Scegli file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert All</source>
        <translation>Converti tutto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge Files</source>
        <translation>Unisci file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract All</source>
        <translation>Estrai tutto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Merging</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract</source>
        <translation>Estrai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converting</source>
        <translation>Conversione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished</source>
        <translation>Completato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting</source>
        <translation>Estrazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merging</source>
        <translation>Unione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High (Recommended)</source>
        <translation>Alta (consigliata)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variable Bitrate (VBR)</source>
        <translation>Bitrate variabile (VBR)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Constant Bitrate (CBR)</source>
        <translation>Bitrate costante (CBR)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
</TS>
