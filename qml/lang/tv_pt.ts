<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AIAnalyzingDialog</name>
    <message>
        <location filename="../dialog/AIAnalyzingDialog.qml" line="+17"/>
        <location line="+25"/>
        <source>AI analyzing...</source>
        <translation>Análise de IA em curso...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>AIDialogs</name>
    <message>
        <location filename="../form/aiTools/AIDialogs.qml" line="+66"/>
        <source>Do you want to leave this page?</source>
        <translation>Deseja sair desta página?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Changes won&apos;t be saved when you leave this page.</source>
        <translation>As alterações não serão guardadas se sair desta página.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>AIDownloadPageForm.ui</name>
    <message>
        <location filename="../form/aiTools/AIDownloadPageForm.ui.qml" line="+50"/>
        <source>Download progress</source>
        <translation>Progresso da transferência</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Download failed, please try again</source>
        <translation>Falha na transferência, tente novamente</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Download Again</source>
        <translation>Transferir novamente</translation>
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
        <translation>Falha na análise</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+8"/>
        <location line="+25"/>
        <source>Please try again.</source>
        <translation>Tente novamente.</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+33"/>
        <source>Choose File</source>
        <translation>Escolher ficheiro</translation>
    </message>
</context>
<context>
    <name>AIModelManager</name>
    <message>
        <location filename="../manager/AIModelManager.qml" line="+113"/>
        <source>Cannot reach the model server.</source>
        <translation>Não é possível contactar o servidor de modelos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server answered %1.</source>
        <translation>O servidor respondeu %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The download broke off.</source>
        <translation>A transferência foi interrompida.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The model file cannot be written.</source>
        <translation>Não é possível gravar o ficheiro do modelo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The downloaded file is damaged.</source>
        <translation>O ficheiro transferido está danificado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The downloaded file could not be checked.</source>
        <translation>Não foi possível verificar o ficheiro transferido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The model could not be unpacked.</source>
        <translation>Não foi possível descompactar o modelo.</translation>
    </message>
</context>
<context>
    <name>AIProgressCancelDialog</name>
    <message>
        <location filename="../dialog/AIProgressCancelDialog.qml" line="+10"/>
        <source>Translating...</source>
        <translation>Tradução em curso...</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>AIProgressDialog</name>
    <message>
        <location filename="../dialog/AIProgressDialog.qml" line="+10"/>
        <source>Exporting...</source>
        <translation>Exportação em curso...</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../dialog/AboutDialog.qml" line="+13"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Version: %1</source>
        <translation>Versão: %1</translation>
    </message>
</context>
<context>
    <name>AddFileFaildDialog</name>
    <message>
        <location filename="../dialog/AddFileFaildDialog.qml" line="+14"/>
        <location line="+19"/>
        <source>Unable to import the file:</source>
        <translation>Não é possível importar o ficheiro:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Please check your file and try again later.</source>
        <translation>Verifique o ficheiro e tente novamente mais tarde.</translation>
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
        <translation>Adição de ficheiros</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Adding files: </source>
        <translation>Adição de ficheiros: </translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>AddFilesPageForm.ui</name>
    <message>
        <location filename="../convertBaseUI/AddFilesPageForm.ui.qml" line="+15"/>
        <source>Choose Files</source>
        <translation>Escolher ficheiros</translation>
    </message>
</context>
<context>
    <name>AudioConverterFinishedPage</name>
    <message>
        <location filename="../form/audioConverter/AudioConverterFinishedPage.qml" line="+5"/>
        <source>You don&apos;t have any converted audio yet.</source>
        <translation>Ainda não tem áudio convertido.</translation>
    </message>
</context>
<context>
    <name>AudioConverterIndexPage</name>
    <message>
        <location filename="../form/audioConverter/AudioConverterIndexPage.qml" line="+6"/>
        <source>Add or drag audio files here to start conversion</source>
        <translation>Adicione ou arraste ficheiros de áudio para aqui para iniciar a conversão</translation>
    </message>
</context>
<context>
    <name>AudioConverterTabPage</name>
    <message>
        <location filename="../form/audioConverter/AudioConverterTabPage.qml" line="+10"/>
        <source>Audio Converter</source>
        <translation>Converter áudio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converting</source>
        <translation>Conversão</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>AudioConvertingPage</name>
    <message>
        <location filename="../form/audioConverter/AudioConvertingPage.qml" line="+5"/>
        <source>Convert All</source>
        <translation>Converter tudo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
</context>
<context>
    <name>AudioExtractingPage</name>
    <message>
        <location filename="../form/audioExtractor/AudioExtractingPage.qml" line="+5"/>
        <source>Extract All</source>
        <translation>Extrair tudo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract</source>
        <translation>Extrair</translation>
    </message>
</context>
<context>
    <name>AudioExtractorFinishedPage</name>
    <message>
        <location filename="../form/audioExtractor/AudioExtractorFinishedPage.qml" line="+5"/>
        <source>You don&apos;t have any extracted audio yet.</source>
        <translation>Ainda não tem áudio extraído.</translation>
    </message>
</context>
<context>
    <name>AudioExtractorIndexPage</name>
    <message>
        <location filename="../form/audioExtractor/AudioExtractorIndexPage.qml" line="+6"/>
        <source>Add or drag video files here to start extraction</source>
        <translation>Adicione ou arraste ficheiros de vídeo para aqui para iniciar a extração</translation>
    </message>
</context>
<context>
    <name>AudioExtractorTabPage</name>
    <message>
        <location filename="../form/audioExtractor/AudioExtractorTabPage.qml" line="+10"/>
        <source>Audio Extractor</source>
        <translation>Extrair áudio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting</source>
        <translation>Extração</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>BaseDialogTitle</name>
    <message>
        <location filename="../dialog/BaseDialogTitle.qml" line="+68"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ColorSelector</name>
    <message>
        <location filename="../widget/ColorSelector.qml" line="+9"/>
        <source>Select Color</source>
        <translation>Selecionar cor</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <location filename="../utils/CommonUtils.js" line="+179"/>
        <source>All Supported Formats</source>
        <translation>Todos os formatos suportados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Supported Video Formats</source>
        <translation>Todos os formatos de vídeo suportados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Supported Audio Formats</source>
        <translation>Todos os formatos de áudio suportados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Supported Subtitle Formats</source>
        <translation>Todos os formatos de legendas suportados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Supported Image Formats</source>
        <translation>Todos os formatos de imagem suportados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files</source>
        <translation>Todos os ficheiros</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Rename File</source>
        <translation>Renomear ficheiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The name you entered already exists. Please use a different name.</source>
        <translation>O nome inserido já existe. Utilize outro nome.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete File</source>
        <translation>Eliminar ficheiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to delete this file because it is in use.</source>
        <translation>Não é possível eliminar este ficheiro porque está em uso.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Playback Error</source>
        <translation>Erro de reprodução</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The file does not exist.</source>
        <translation>O ficheiro não existe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error Tips</source>
        <translation>Aviso de erro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An error occurred. Please try again later.</source>
        <translation>Ocorreu um erro. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <location line="+209"/>
        <source>The source file is missing.</source>
        <translation>Falta o ficheiro de origem.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The source file cannot be read.</source>
        <translation>Não é possível ler o ficheiro de origem.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The source file ends early.</source>
        <translation>O ficheiro de origem termina antes do previsto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output folder is missing.</source>
        <translation>Falta a pasta de saída.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output folder is read-only.</source>
        <translation>A pasta de saída é só de leitura.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough free space in the output folder.</source>
        <translation>Não há espaço livre suficiente na pasta de saída.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output file name is too long.</source>
        <translation>O nome do ficheiro de saída é demasiado longo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The source file ends early, at %1.</source>
        <translation>O ficheiro de origem termina antes do previsto, em %1.</translation>
    </message>
</context>
<context>
    <name>CompressConfigDialog</name>
    <message>
        <location filename="../dialog/CompressConfigDialog.qml" line="+16"/>
        <source>File Compression Settings</source>
        <translation>Definições de compressão</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+45"/>
        <source>File Size</source>
        <translation>Tamanho do ficheiro</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Small size</source>
        <translation>Tamanho reduzido</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recommended range</source>
        <translation>Intervalo recomendado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>High quality</source>
        <translation>Alta qualidade</translation>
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
        <translation>Qualidade</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Advanced Settings</source>
        <translation>Definições avançadas</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+8"/>
        <source>Bitrate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Constant Bitrate (CBR) allows you to get a file with the exact same size.</source>
        <translation>A taxa de bits constante (CBR) permite obter um ficheiro com o tamanho exato escolhido.</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>When selecting the Variable Bitrate (VBR), the file size cannot be predicted.</source>
        <translation>Com a taxa de bits variável (VBR), não é possível prever o tamanho do ficheiro.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Variable Bitrate (VBR) allows you to reduce the file size to between one-half and one-quarter of the original size. But the file size cannot be predicted.</source>
        <translation>A taxa de bits variável (VBR) permite reduzir o ficheiro para entre metade e um quarto do tamanho original. No entanto, não é possível prever o tamanho do ficheiro.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+38"/>
        <source>Encoder</source>
        <translation>Codificador</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Frame rate</source>
        <translation>Taxa de fotogramas</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Sample Rate</source>
        <translation>Taxa de amostragem</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Preview</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can preview 20s of the compressed video to check out the quality of the output file.</source>
        <translation>Pode pré-visualizar 20 s do vídeo comprimido para verificar a qualidade do ficheiro de saída.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location filename="../form/videoCompress/CompressSetting.js" line="+82"/>
        <source>Smart Fit</source>
        <translation>Automático</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <location filename="../dialog/ConfirmDialog.qml" line="+9"/>
        <source>Operation Is in Progress</source>
        <translation>Operação em curso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current task will be cancelled if you exit. Do you want to exit?</source>
        <translation>A tarefa atual será cancelada se sair. Deseja sair?</translation>
    </message>
</context>
<context>
    <name>Constant</name>
    <message>
        <location filename="../utils/Constant.js" line="+7"/>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High (Recommended)</source>
        <translation>Alta (recomendada)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Variable Bitrate (VBR)</source>
        <translation>Taxa de bits variável (VBR)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Constant Bitrate (CBR)</source>
        <translation>Taxa de bits constante (CBR)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
</context>
<context>
    <name>DeleteFileConfirmDialog</name>
    <message>
        <location filename="../dialog/DeleteFileConfirmDialog.qml" line="+20"/>
        <source>Are you sure you want to delete the selected file?</source>
        <translation>Deseja mesmo eliminar o ficheiro selecionado?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to delete all the files?</source>
        <translation>Deseja mesmo eliminar todos os ficheiros?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete File</source>
        <translation>Eliminar ficheiro</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>EditorOperateItem</name>
    <message>
        <location filename="../convertBaseUI/EditorOperateItem.qml" line="+53"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>Enum</name>
    <message>
        <location filename="../utils/Enum.js" line="+136"/>
        <source>Autumn</source>
        <translation>Outono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blossom</source>
        <translation>Floração</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breeze</source>
        <translation>Brisa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Candle</source>
        <translation>Vela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canyon</source>
        <translation>Cânion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coral</source>
        <translation>Coral</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dawn</source>
        <translation>Amanhecer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dune</source>
        <translation>Duna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ember</source>
        <translation>Brasa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forest</source>
        <translation>Floresta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frost</source>
        <translation>Geada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glacier</source>
        <translation>Geleira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harbor</source>
        <translation>Porto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Honey</source>
        <translation>Mel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ivory</source>
        <translation>Marfim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lagoon</source>
        <translation>Lagoa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lavender</source>
        <translation>Lavanda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meadow</source>
        <translation>Prado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mist</source>
        <translation>Névoa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moss</source>
        <translation>Musgo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Night</source>
        <translation>Noite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ocean</source>
        <translation>Oceano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pebble</source>
        <translation>Seixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prairie</source>
        <translation>Pradaria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quartz</source>
        <translation>Quartzo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rust</source>
        <translation>Ferrugem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sage</source>
        <translation>Sálvia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slate</source>
        <translation>Ardósia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunset</source>
        <translation>Pôr do sol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velvet</source>
        <translation>Veludo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Willow</source>
        <translation>Salgueiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Winter</source>
        <translation>Inverno</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard</source>
        <translation>Padrão</translation>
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
        <translation>Exportar legendas</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+37"/>
        <source>Output folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Loading</source>
        <translation>A carregar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No subtitles in this file</source>
        <translation>Este ficheiro não tem legendas</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Subtitles</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>GifCaption</name>
    <message>
        <location filename="../form/gifMaker/GifCaption.qml" line="+75"/>
        <source>Caption</source>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>GifCaptionSettings</name>
    <message>
        <location filename="../form/gifMaker/GifCaptionSettings.qml" line="+22"/>
        <location line="+10"/>
        <source>Add Text</source>
        <translation>Adicionar texto</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Enter text</source>
        <translation>Insira o texto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Text Style</source>
        <translation>Estilo do texto</translation>
    </message>
</context>
<context>
    <name>GifMakerP2G</name>
    <message>
        <location filename="../form/gifMaker/GifMakerP2G.qml" line="+22"/>
        <source>Click the &lt;font color=&quot;#7965FF&quot;&gt;“+” button&lt;/font&gt; to add a picture.</source>
        <translation>Clique no botão &lt;font color=&quot;#7965FF&quot;&gt;“+”&lt;/font&gt; para adicionar uma imagem.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Support deleting multiple pictures by pressing the &lt;font color=&quot;#7965FF&quot;&gt;Delete&lt;/font&gt; key.</source>
        <translation>Use a tecla &lt;font color=&quot;#7965FF&quot;&gt;Delete&lt;/font&gt; para eliminar várias imagens de uma vez.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Support selecting multiple pictures by pressing the &lt;font color=&quot;#7965FF&quot;&gt;Ctrl/Shift&lt;/font&gt; key.</source>
        <translation>Use a tecla &lt;font color=&quot;#7965FF&quot;&gt;Ctrl/Shift&lt;/font&gt; para selecionar várias imagens.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pressing and dragging the picture to change the play order.</source>
        <translation>Arraste uma imagem para alterar a ordem de reprodução.</translation>
    </message>
</context>
<context>
    <name>GifMakerP2GForm.ui</name>
    <message>
        <location filename="../form/gifMaker/GifMakerP2GForm.ui.qml" line="+11"/>
        <source>Pictures to GIF</source>
        <translation>Imagens para GIF</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Play Order</source>
        <translation>Ordem de reprodução</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Output Settings</source>
        <translation>Definições de saída</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+7"/>
        <location line="+9"/>
        <source>Duration of a picture:</source>
        <translation>Duração por imagem:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create GIF</source>
        <translation>Criar GIF</translation>
    </message>
</context>
<context>
    <name>GifMakerTabPage</name>
    <message>
        <location filename="../form/gifMaker/GifMakerTabPage.qml" line="+79"/>
        <source>Supported video resolution: 4096*2160 (Maximum), 128*96 (Minimum)</source>
        <translation>Resolução de vídeo suportada: 4096*2160 (máximo), 128*96 (mínimo)</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Choose File</source>
        <translation>Escolher ficheiro</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose Files</source>
        <translation>Escolher ficheiros</translation>
    </message>
</context>
<context>
    <name>GifMakerTabPageForm.ui</name>
    <message>
        <location filename="../form/gifMaker/GifMakerTabPageForm.ui.qml" line="+36"/>
        <source>GIF Maker</source>
        <translation>Criar GIF</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Choose File</source>
        <translation>Escolher ficheiro</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add a video to start making GIF.</source>
        <translation>Adicione um vídeo para começar a criar um GIF.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add pictures to start making GIF</source>
        <translation>Adicione imagens para começar a criar um GIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supported format: PNG, JPG, JPEG and BMP</source>
        <translation>Formatos suportados: PNG, JPG, JPEG e BMP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Files</source>
        <translation>Escolher ficheiros</translation>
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
        <translation>Reproduzir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Duration:</source>
        <translation>Duração:</translation>
    </message>
</context>
<context>
    <name>GifMakerV2GForm.ui</name>
    <message>
        <location filename="../form/gifMaker/GifMakerV2GForm.ui.qml" line="+12"/>
        <source>Video to GIF</source>
        <translation>Vídeo para GIF</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Previous Frame</source>
        <translation>Fotograma anterior</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Next Frame</source>
        <translation>Fotograma seguinte</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Timeline</source>
        <translation>Linha do tempo</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+79"/>
        <location line="+4"/>
        <source>Start Time</source>
        <translation>Início</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+78"/>
        <location line="+4"/>
        <source>End Time</source>
        <translation>Fim</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>Duration:</source>
        <translation>Duração:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Output Settings</source>
        <translation>Definições de saída</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Keep original ratio</source>
        <translation>Manter a proporção original</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>Frame Rate</source>
        <translation>Taxa de fotogramas</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create GIF</source>
        <translation>Criar GIF</translation>
    </message>
</context>
<context>
    <name>GifOrderView</name>
    <message>
        <location filename="../form/gifMaker/GifOrderView.qml" line="+39"/>
        <source>Play Order</source>
        <translation>Ordem de reprodução</translation>
    </message>
    <message>
        <location line="+295"/>
        <source>Add Pictures</source>
        <translation>Adicionar imagens</translation>
    </message>
</context>
<context>
    <name>GifSaveTo</name>
    <message>
        <location filename="../form/gifMaker/GifSaveTo.qml" line="+19"/>
        <location line="+50"/>
        <source>Same as source</source>
        <translation>Igual à origem</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Others</source>
        <translation>Outra pasta</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+15"/>
        <location line="+21"/>
        <source>Save to</source>
        <translation>Guardar em</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
</context>
<context>
    <name>GifSizeBoxes</name>
    <message>
        <location filename="../form/gifMaker/GifSizeBoxes.qml" line="+36"/>
        <source>It does not support setting the output size of GIF to an odd number</source>
        <translation>O tamanho de saída do GIF não pode ser um número ímpar</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
</context>
<context>
    <name>ItemThumbnail</name>
    <message>
        <location filename="../convertBaseUI/ItemThumbnail.qml" line="+22"/>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <location filename="../menu/LanguageMenu.qml" line="+19"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>MConverterCore</name>
    <message>
        <location filename="../form/commonConverter/MConverterCore.qml" line="+43"/>
        <source>Same as source</source>
        <translation>Igual à origem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Others</source>
        <translation>Outra pasta</translation>
    </message>
    <message>
        <location line="+555"/>
        <source>Are you sure you want to stop merging this file?</source>
        <translation>Deseja mesmo parar a junção deste ficheiro?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stop Merging</source>
        <translation>Parar a junção</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop Extracting</source>
        <translation>Parar a extração</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to stop extracting this file?</source>
        <translation>Deseja mesmo parar a extração deste ficheiro?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop Converting</source>
        <translation>Parar a conversão</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to stop converting this file?</source>
        <translation>Deseja mesmo parar a conversão deste ficheiro?</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>Don’t show this again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Delete the local file as well</source>
        <translation>Eliminar também o ficheiro local</translation>
    </message>
</context>
<context>
    <name>MConverterTabPage</name>
    <message>
        <location filename="../form/commonConverter/MConverterTabPage.qml" line="+138"/>
        <source>Add Files</source>
        <translation>Adicionar ficheiros</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add Folder</source>
        <translation>Adicionar pasta</translation>
    </message>
</context>
<context>
    <name>MConverterTabPageForm.ui</name>
    <message>
        <location filename="../form/commonConverter/MConverterTabPageForm.ui.qml" line="+48"/>
        <source>Delete All</source>
        <translation>Eliminar tudo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Files</source>
        <translation>Adicionar ficheiros</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Folder</source>
        <translation>Adicionar pasta</translation>
    </message>
</context>
<context>
    <name>MConvertingItem</name>
    <message>
        <location filename="../form/commonConverter/MConvertingItem.qml" line="+115"/>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Enter media name</source>
        <translation>Insira o nome</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Output settings</source>
        <translation>Definições de saída</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+2"/>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+2"/>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Continue</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Merge failed. Please try again later.</source>
        <translation>Falha ao juntar. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conversion failed. Please try again later.</source>
        <translation>Falha na conversão. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>MConvertingPage</name>
    <message>
        <location filename="../form/commonConverter/MConvertingPage.qml" line="+11"/>
        <source>Convert All</source>
        <translation>Converter tudo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <location line="+69"/>
        <location line="+3"/>
        <location line="+2"/>
        <location line="+13"/>
        <source>Media Info</source>
        <translation>Informações do ficheiro</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+3"/>
        <location line="+12"/>
        <source>Open file location</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+12"/>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+12"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <location line="+19"/>
        <source>Delete All</source>
        <translation>Eliminar tudo</translation>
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
        <translation>Adicionar ficheiro</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Continue</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Same as source</source>
        <translation>Igual à origem</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Start Merging</source>
        <translation>Juntar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Merge Files</source>
        <translation>Juntar ficheiros</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Save to</source>
        <translation>Guardar em</translation>
    </message>
</context>
<context>
    <name>MConvertingPageForm.ui</name>
    <message>
        <location filename="../form/commonConverter/MConvertingPageForm.ui.qml" line="+49"/>
        <source>Files</source>
        <translation>Ficheiros</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Click here to select the output format</source>
        <translation>Clique aqui para escolher o formato de saída</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Output format:</source>
        <translation>Formato de saída:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save to:</source>
        <translation>Guardar em:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save to</source>
        <translation>Guardar em</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Merge all files</source>
        <translation>Juntar todos os ficheiros</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>High-speed conversion</source>
        <translation>Conversão rápida</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>GPU Acceleration</source>
        <translation>Aceleração por GPU</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MFinishedItem</name>
    <message>
        <location filename="../form/commonConverter/MFinishedItem.qml" line="+73"/>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Enter media name</source>
        <translation>Insira o nome</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>MFinishedPage</name>
    <message>
        <location filename="../form/commonConverter/MFinishedPage.qml" line="+22"/>
        <location line="+5"/>
        <source>Media Info</source>
        <translation>Informações do ficheiro</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+20"/>
        <source>Delete All</source>
        <translation>Eliminar tudo</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Open file location</source>
        <translation>Mostrar na pasta</translation>
    </message>
</context>
<context>
    <name>MFinishedPageForm.ui</name>
    <message>
        <location filename="../form/commonConverter/MFinishedPageForm.ui.qml" line="+30"/>
        <source>Finished files</source>
        <translation>Ficheiros concluídos</translation>
    </message>
</context>
<context>
    <name>MRowStatus</name>
    <message>
        <location filename="../form/commonConverter/MRowStatus.qml" line="+17"/>
        <source>Waiting</source>
        <translation>Em espera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
</context>
<context>
    <name>MSettingTable</name>
    <message>
        <location filename="../dialog/moreOptions/MSettingTable.qml" line="+30"/>
        <source>Presets</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Same as source</source>
        <translation>Igual à origem</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Smart Fit</source>
        <translation>Automático</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>MTrimRangeSlider</name>
    <message>
        <location filename="../convertBaseUI/MTrimRangeSlider.qml" line="+24"/>
        <source>Trim</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>End</source>
        <translation>Fim</translation>
    </message>
</context>
<context>
    <name>MainPageForm.ui</name>
    <message>
        <location filename="../form/MainPageForm.ui.qml" line="+58"/>
        <source>Video Converter</source>
        <translation>Converter vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Compress</source>
        <translation>Comprimir vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge</source>
        <translation>Juntar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Converter</source>
        <translation>Converter áudio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Extractor</source>
        <translation>Extrair áudio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF Maker</source>
        <translation>Criar GIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitle Generator</source>
        <translation>Gerar legendas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vocal Remover</source>
        <translation>Remover voz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noise Remover</source>
        <translation>Remover ruído</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Downloader</source>
        <translation>Transferir vídeos</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
</context>
<context>
    <name>MakeGifProgressDialog</name>
    <message>
        <location filename="../dialog/MakeGifProgressDialog.qml" line="+27"/>
        <source>Are you sure you want to cancel?</source>
        <translation>Deseja mesmo cancelar?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Congratulations!</source>
        <translation>Parabéns!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+85"/>
        <source>Making GIF…</source>
        <translation>Criação do GIF…</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>GIF making is in progress.</source>
        <translation>A criação do GIF está em curso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF made successfully!</source>
        <translation>GIF criado com sucesso!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sorry! Failed to make GIF.</source>
        <translation>Lamentamos, não foi possível criar o GIF.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Yes</source>
        <translation>Sim</translation>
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
        <translation>Informações básicas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Size</source>
        <translation>Tamanho do ficheiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video Stream</source>
        <translation>Fluxo de vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Encoder</source>
        <translation>Codificador de vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aspect Ratio</source>
        <translation>Proporção</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame Rate</source>
        <translation>Taxa de fotogramas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Bitrate</source>
        <translation>Taxa de bits do vídeo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audio Stream</source>
        <translation>Fluxo de áudio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Encoder</source>
        <translation>Codificador de áudio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample Rate</source>
        <translation>Taxa de amostragem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Channel</source>
        <translation>Canal de áudio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Bitrate</source>
        <translation>Taxa de bits do áudio</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+17"/>
        <source>Media Info</source>
        <translation>Informações do ficheiro</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>MergeFinishedPage</name>
    <message>
        <location filename="../form/merge/MergeFinishedPage.qml" line="+5"/>
        <source>You don&apos;t have any merged videos yet.</source>
        <translation>Ainda não juntou nenhum vídeo.</translation>
    </message>
</context>
<context>
    <name>MergeIndexPage</name>
    <message>
        <location filename="../form/merge/MergeIndexPage.qml" line="+6"/>
        <source>Add or drag files here to start merging</source>
        <translation>Adicione ou arraste ficheiros para aqui para começar a juntar</translation>
    </message>
</context>
<context>
    <name>MergeTabPage</name>
    <message>
        <location filename="../form/merge/MergeTabPage.qml" line="+12"/>
        <source>Merge</source>
        <translation>Juntar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merging</source>
        <translation>Junção</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>MergingPage</name>
    <message>
        <location filename="../form/merge/MergingPage.qml" line="+5"/>
        <source>Start Merging</source>
        <translation>Juntar</translation>
    </message>
</context>
<context>
    <name>MoreMenu</name>
    <message>
        <location filename="../menu/MoreMenu.qml" line="+9"/>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Online Help</source>
        <translation>Ajuda online</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Technical Support</source>
        <translation>Suporte técnico</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Check for Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>MoreOptionsDialog</name>
    <message>
        <location filename="../dialog/MoreOptionsDialog.qml" line="+31"/>
        <location line="+88"/>
        <source>More Options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Definições</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Smart Fit</source>
        <translation>Automático</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+8"/>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+6"/>
        <source>Same as source</source>
        <translation>Igual à origem</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <location line="+8"/>
        <location line="+8"/>
        <location line="+8"/>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+44"/>
        <source>Encoder</source>
        <translation>Codificador</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Frame Rate</source>
        <translation>Taxa de fotogramas</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+47"/>
        <source>Bitrate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+5"/>
        <location line="+5"/>
        <location line="+9"/>
        <location line="+9"/>
        <location line="+9"/>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sample Rate</source>
        <translation>Taxa de amostragem</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>NoiseRemoverDetailPage</name>
    <message>
        <location filename="../form/noiseRemover/NoiseRemoverDetailPage.qml" line="+8"/>
        <source>Noise Remover</source>
        <translation>Remover ruído</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Denoise</source>
        <translation>Sem ruído</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>NoiseRemoverPage</name>
    <message>
        <location filename="../form/noiseRemover/NoiseRemoverPage.qml" line="+10"/>
        <source>Noise Remover</source>
        <translation>Remover ruído</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Automatically removing background noise by AI analysis...</source>
        <translation>Remoção automática do ruído de fundo por análise de IA...</translation>
    </message>
</context>
<context>
    <name>PageLoading</name>
    <message>
        <location filename="../convertBaseUI/PageLoading.qml" line="+9"/>
        <source>Loading</source>
        <translation>A carregar</translation>
    </message>
</context>
<context>
    <name>PlayerDialog</name>
    <message>
        <location filename="../dialog/PlayerDialog.qml" line="+263"/>
        <source>Loading</source>
        <translation>A carregar</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Making the preview... %1%</source>
        <translation>A criar a pré-visualização... %1%</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Full screen (Ctrl + Shift + F)</source>
        <translation>Ecrã inteiro (Ctrl + Shift + F)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Window size (Esc)</source>
        <translation>Tamanho da janela (Esc)</translation>
    </message>
</context>
<context>
    <name>SeparationDetailPage</name>
    <message>
        <location filename="../form/aiTools/SeparationDetailPage.qml" line="+52"/>
        <source>Exporting...</source>
        <translation>Exportação em curso...</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Same as source</source>
        <translation>Igual à origem</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Others</source>
        <translation>Outra pasta</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+6"/>
        <source>Export failed</source>
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>Please try again.</source>
        <translation>Tente novamente.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Minimize</source>
        <translation>Minimizar</translation>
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
        <translation>Reproduzir</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+10"/>
        <location line="+31"/>
        <source>Save to</source>
        <translation>Guardar em</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Choose folder</source>
        <translation>Escolher pasta</translation>
    </message>
</context>
<context>
    <name>SeparationEntryPage</name>
    <message>
        <location filename="../form/aiTools/SeparationEntryPage.qml" line="+19"/>
        <source>Add or drag a file here to start removing</source>
        <translation>Adicione ou arraste um ficheiro para aqui para começar a remoção</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot add this file because it has no audio streams. Please add another one.</source>
        <translation>Não é possível adicionar este ficheiro porque não tem faixas de áudio. Adicione outro.</translation>
    </message>
</context>
<context>
    <name>SplashScreenDialog</name>
    <message>
        <location filename="../dialog/SplashScreenDialog.qml" line="+47"/>
        <location line="+45"/>
        <source>Video/Audio Processing Master</source>
        <translation>Especialista em processamento de vídeo e áudio</translation>
    </message>
</context>
<context>
    <name>SubtitleGeneratorEditPage</name>
    <message>
        <location filename="../form/subtitleGenerator/SubtitleGeneratorEditPage.qml" line="+250"/>
        <source>Translating...</source>
        <translation>Tradução em curso...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Translate failed</source>
        <translation>Falha na tradução</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+72"/>
        <source>Please try again.</source>
        <translation>Tente novamente.</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Exporting...</source>
        <translation>Exportação em curso...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Export failed</source>
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Same as source</source>
        <translation>Igual à origem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Others</source>
        <translation>Outra pasta</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Font color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Background color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Save to</source>
        <translation>Guardar em</translation>
    </message>
</context>
<context>
    <name>SubtitleGeneratorEditPageForm.ui</name>
    <message>
        <location filename="../form/subtitleGenerator/SubtitleGeneratorEditPageForm.ui.qml" line="+61"/>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto Subtitle Generator</source>
        <translation>Gerador automático de legendas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Preview</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+10"/>
        <source>Translate as</source>
        <translation>Traduzir para</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+6"/>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+10"/>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Background color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Top</source>
        <translation>Cima</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Middle</source>
        <translation>Meio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Export Subtitle</source>
        <translation>Exportar legendas</translation>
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
        <translation>Guardar em</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Choose folder</source>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>SubtitleGeneratorPage</name>
    <message>
        <location filename="../form/subtitleGenerator/SubtitleGeneratorPage.qml" line="+19"/>
        <source>Auto Subtitle Generator</source>
        <translation>Gerador automático de legendas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add or drag the file here to start generating</source>
        <translation>Adicione ou arraste o ficheiro para aqui para começar a gerar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Automatically identifying vocals and generating subtitles by AI analysis...</source>
        <translation>Identificação automática de vozes e geração de legendas por análise de IA...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot add this file because it has no audio or video streams. Please add another one.</source>
        <translation>Não é possível adicionar este ficheiro porque não tem faixas de áudio nem de vídeo. Adicione outro.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Analysis complete</source>
        <translation>Análise concluída</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Analysis complete, there is no vocal audio in the video</source>
        <translation>Análise concluída: o vídeo não contém vozes.</translation>
    </message>
</context>
<context>
    <name>SubtitleRow</name>
    <message>
        <location filename="../form/subtitleGenerator/SubtitleRow.qml" line="+62"/>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Subtitle text</source>
        <translation>Texto da legenda</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <location filename="../dialog/moreOptions/Tabs.qml" line="+19"/>
        <source>Recently</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Video</source>
        <translation>Vídeo da Web</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Categories</source>
        <translation>Categorias</translation>
    </message>
</context>
<context>
    <name>TimeBox</name>
    <message>
        <location filename="../widget/TimeBox.qml" line="+86"/>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Frames</source>
        <translation>Fotogramas</translation>
    </message>
</context>
<context>
    <name>ToolBarForm.ui</name>
    <message>
        <location filename="../form/ToolBarForm.ui.qml" line="+44"/>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <location filename="../dialog/UpdateDialog.qml" line="+23"/>
        <location line="+102"/>
        <source>Check for Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>The update checker did not start.</source>
        <translation>O verificador de atualizações não foi iniciado.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No answer from the update checker.</source>
        <translation>Sem resposta do verificador de atualizações.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Checking for a new version, please wait...</source>
        <translation>Verificação de nova versão em curso, aguarde...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Version: %1</source>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update Now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Congratulations!</source>
        <translation>Parabéns!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You are using the latest version.</source>
        <translation>Já tem a versão mais recente.</translation>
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
        <translation>Não foi possível procurar atualizações</translation>
    </message>
</context>
<context>
    <name>VideoCompress</name>
    <message>
        <location filename="../form/videoCompress/CompressRows.js" line="+153"/>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+13"/>
        <source>Continue</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <source>Compress</source>
        <translation>Comprimir</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Add File</source>
        <translation>Adicionar ficheiro</translation>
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
        <translation>Reproduzir</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+6"/>
        <source>Delete All</source>
        <translation>Eliminar tudo</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>Media Info</source>
        <translation>Informações do ficheiro</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+6"/>
        <source>Open file location</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
</context>
<context>
    <name>VideoCompressAddFilesPage</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressAddFilesPage.qml" line="+16"/>
        <source>Add or drag video files to start compression</source>
        <translation>Adicione ou arraste ficheiros de vídeo para iniciar a compressão</translation>
    </message>
</context>
<context>
    <name>VideoCompressCore</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressCore.qml" line="+50"/>
        <source>Same as source</source>
        <translation>Igual à origem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Others</source>
        <translation>Outra pasta</translation>
    </message>
    <message>
        <location line="+330"/>
        <source>Compression failed. Please try again later.</source>
        <translation>Falha na compressão. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Stop Compressing</source>
        <translation>Parar a compressão</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to stop compressing this file?</source>
        <translation>Deseja mesmo parar a compressão deste ficheiro?</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Don’t show this again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Delete the compressed file as well</source>
        <translation>Eliminar também o ficheiro comprimido</translation>
    </message>
</context>
<context>
    <name>VideoCompressResponseManager</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressResponseManager.qml" line="+232"/>
        <source>These files were not converted when the program stopped:</source>
        <translation>Estes ficheiros não foram convertidos quando o programa parou:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>They are back in their lists to start again.</source>
        <translation>Voltaram às respetivas listas para recomeçar.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Files Not Converted</source>
        <translation>Ficheiros não convertidos</translation>
    </message>
</context>
<context>
    <name>VideoCompressTabPage</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressTabPage.qml" line="+108"/>
        <source>Add Files</source>
        <translation>Adicionar ficheiros</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add Folder</source>
        <translation>Adicionar pasta</translation>
    </message>
</context>
<context>
    <name>VideoCompressTabPageForm.ui</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressTabPageForm.ui.qml" line="+27"/>
        <source>Video Compress</source>
        <translation>Comprimir vídeo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compressing</source>
        <translation>Compressão</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Delete All</source>
        <translation>Eliminar tudo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Files</source>
        <translation>Adicionar ficheiros</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Folder</source>
        <translation>Adicionar pasta</translation>
    </message>
</context>
<context>
    <name>VideoCompressedItem</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressedItem.qml" line="+73"/>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enter media name</source>
        <translation>Insira o nome</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>VideoCompressedPage</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressedPage.qml" line="+47"/>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete All</source>
        <translation>Eliminar tudo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media Info</source>
        <translation>Informações do ficheiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open file location</source>
        <translation>Mostrar na pasta</translation>
    </message>
</context>
<context>
    <name>VideoCompressedPageForm.ui</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressedPageForm.ui.qml" line="+21"/>
        <source>No compressed videos</source>
        <translation>Sem vídeos comprimidos</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>VideoCompressingItem</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressingItem.qml" line="+110"/>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Enter media name</source>
        <translation>Insira o nome</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Output settings</source>
        <translation>Definições de saída</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Compression failed. Please try again later.</source>
        <translation>Falha na compressão. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>VideoCompressingPage</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressingPage.qml" line="+130"/>
        <source>Save to</source>
        <translation>Guardar em</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compress</source>
        <translation>Comprimir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete All</source>
        <translation>Eliminar tudo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add File</source>
        <translation>Adicionar ficheiro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media Info</source>
        <translation>Informações do ficheiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open file location</source>
        <translation>Mostrar na pasta</translation>
    </message>
</context>
<context>
    <name>VideoCompressingPageForm.ui</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressingPageForm.ui.qml" line="+43"/>
        <location line="+8"/>
        <source>File Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+8"/>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+10"/>
        <source>Save to</source>
        <translation>Guardar em</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Compress All</source>
        <translation>Comprimir tudo</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel All</source>
        <translation>Cancelar tudo</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Compressing</source>
        <translation>Compressão</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Changing the parameter of the selected file will cause all the files to change.</source>
        <translation>Alterar os parâmetros do ficheiro selecionado altera todos os ficheiros.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>VideoConverterFinishedPage</name>
    <message>
        <location filename="../form/videoConverter/VideoConverterFinishedPage.qml" line="+5"/>
        <source>You don&apos;t have any converted videos yet.</source>
        <translation>Ainda não tem vídeos convertidos.</translation>
    </message>
</context>
<context>
    <name>VideoConverterIndexPage</name>
    <message>
        <location filename="../form/videoConverter/VideoConverterIndexPage.qml" line="+6"/>
        <source>Add or drag video/audio files to start conversion</source>
        <translation>Adicione ou arraste ficheiros de vídeo/áudio para iniciar a conversão</translation>
    </message>
</context>
<context>
    <name>VideoConverterTabPage</name>
    <message>
        <location filename="../form/videoConverter/VideoConverterTabPage.qml" line="+10"/>
        <source>Video Converter</source>
        <translation>Converter vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converting</source>
        <translation>Conversão</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>VideoConvertingPage</name>
    <message>
        <location filename="../form/videoConverter/VideoConvertingPage.qml" line="+5"/>
        <source>Convert All</source>
        <translation>Converter tudo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
</context>
<context>
    <name>VideoDownLoaderPageForm.ui</name>
    <message>
        <location filename="../form/videoDownloader/VideoDownLoaderPageForm.ui.qml" line="+38"/>
        <source>Best Video Downloader to Download Video &amp; Audio from 1000+ Sites</source>
        <translation>O melhor programa para transferir vídeo &amp; áudio de mais de 1000 sites</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Get Now</source>
        <translation>Obter agora</translation>
    </message>
</context>
<context>
    <name>VideoEditorAddFilesPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorAddFilesPageForm.ui.qml" line="+8"/>
        <source>Add files to start editing</source>
        <translation>Adicione ficheiros para começar a editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Files</source>
        <translation>Adicionar ficheiros</translation>
    </message>
</context>
<context>
    <name>VideoEditorApplyAllDialog</name>
    <message>
        <location filename="../dialog/VideoEditorApplyAllDialog.qml" line="+12"/>
        <source>Apply to All</source>
        <translation>Aplicar a todos</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Apply the current settings to all files?</source>
        <translation>Aplicar as definições atuais a todos os ficheiros?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Don&apos;t show this again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>VideoEditorAudioPage</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorAudioPage.qml" line="+14"/>
        <source>Original Audio</source>
        <translation>Áudio original</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Add Audio</source>
        <translation>Adicionar áudio</translation>
    </message>
</context>
<context>
    <name>VideoEditorAudioPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorAudioPageForm.ui.qml" line="+29"/>
        <source>Audio Tracks</source>
        <translation>Faixas de áudio</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fade In</source>
        <translation>Entrada gradual</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fade Out</source>
        <translation>Saída gradual</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove Noise</source>
        <translation>Remover ruído</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Delay</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add Audio</source>
        <translation>Adicionar áudio</translation>
    </message>
</context>
<context>
    <name>VideoEditorCropPage</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorCropPage.qml" line="+15"/>
        <source>Keep Original</source>
        <translation>Manter original</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Crop Size</source>
        <translation>Tamanho do recorte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Full Screen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stretch</source>
        <translation>Esticar</translation>
    </message>
</context>
<context>
    <name>VideoEditorCropPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorCropPageForm.ui.qml" line="+30"/>
        <location line="+1"/>
        <source>Aspect Ratio</source>
        <translation>Proporção</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Zoom</source>
        <translation>Escala</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rotate Left</source>
        <translation>Rodar para a esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate Right</source>
        <translation>Rodar para a direita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip Horizontal</source>
        <translation>Inverter na horizontal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip Vertical</source>
        <translation>Inverter na vertical</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
</context>
<context>
    <name>VideoEditorEditingPage</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorEditingPage.qml" line="+281"/>
        <source>Output folder</source>
        <translation>Pasta de saída</translation>
    </message>
</context>
<context>
    <name>VideoEditorEditingPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorEditingPageForm.ui.qml" line="+45"/>
        <source>Editing</source>
        <translation>Edição</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>File name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Media Info</source>
        <translation>Informações do ficheiro</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export Subtitles</source>
        <translation>Exportar legendas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restore</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Merge into one video</source>
        <translation>Juntar num único vídeo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Output folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel All</source>
        <translation>Cancelar tudo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>VideoEditorEffectPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorEffectPageForm.ui.qml" line="+27"/>
        <location line="+1"/>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>White Balance</source>
        <translation>Equilíbrio de brancos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Noise</source>
        <translation>Ruído</translation>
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
        <translation>Redefinir</translation>
    </message>
</context>
<context>
    <name>VideoEditorExportDialog</name>
    <message>
        <location filename="../dialog/VideoEditorExportDialog.qml" line="+18"/>
        <source>Export Settings</source>
        <translation>Definições de exportação</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+4"/>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Quality</source>
        <translation>Qualidade</translation>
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
        <translation>Codec de vídeo</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Frame Rate</source>
        <translation>Taxa de fotogramas</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>VideoEditorFinishedPage</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorFinishedPage.qml" line="+78"/>
        <source>Delete the local file as well</source>
        <translation>Eliminar também o ficheiro local</translation>
    </message>
</context>
<context>
    <name>VideoEditorFinishedPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorFinishedPageForm.ui.qml" line="+27"/>
        <source>No edited files yet</source>
        <translation>Ainda não há ficheiros editados</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>File name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Media Info</source>
        <translation>Informações do ficheiro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>VideoEditorMainPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorMainPageForm.ui.qml" line="+46"/>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Files</source>
        <translation>Ficheiros</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Output Preview</source>
        <translation>Pré-visualização da saída</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Previous frame (←)</source>
        <translation>Fotograma anterior (←)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play/Pause (Space)</source>
        <translation>Reproduzir/Pausa (Espaço)</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Video/Audio</source>
        <translation>Vídeo/Áudio</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Previous (Ctrl + ←)</source>
        <translation>Ficheiro anterior (Ctrl + ←)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Next frame (→)</source>
        <translation>Fotograma seguinte (→)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next (Ctrl + →)</source>
        <translation>Ficheiro seguinte (Ctrl + →)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full screen (Ctrl + Shift + F)</source>
        <translation>Ecrã inteiro (Ctrl + Shift + F)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Trim</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Effects</source>
        <translation>Efeitos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Subtitle</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Watermark</source>
        <translation>Marca de água</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Apply to All</source>
        <translation>Aplicar a todos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>VideoEditorProjectsPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorProjectsPageForm.ui.qml" line="+26"/>
        <location line="+30"/>
        <source>Recently Edited</source>
        <translation>Editados recentemente</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Edit New File</source>
        <translation>Editar novo ficheiro</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No projects yet</source>
        <translation>Ainda não há projetos</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Project name</source>
        <translation>Nome do projeto</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>VideoEditorSaveParamsDialog</name>
    <message>
        <location filename="../dialog/VideoEditorSaveParamsDialog.qml" line="+13"/>
        <source>Save Changes</source>
        <translation>Guardar alterações</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save the changes to this file?</source>
        <translation>Guardar as alterações a este ficheiro?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Don&apos;t Save</source>
        <translation>Não guardar</translation>
    </message>
</context>
<context>
    <name>VideoEditorSubtitlePage</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorSubtitlePage.qml" line="+35"/>
        <source>No Subtitle</source>
        <translation>Sem legendas</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Add Subtitle</source>
        <translation>Adicionar legendas</translation>
    </message>
</context>
<context>
    <name>VideoEditorSubtitlePageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorSubtitlePageForm.ui.qml" line="+28"/>
        <location line="+1"/>
        <source>Subtitle</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Subtitle</source>
        <translation>Adicionar legendas</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Font Size</source>
        <translation>Tamanho da letra</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
</context>
<context>
    <name>VideoEditorTabPage</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorTabPage.qml" line="+140"/>
        <source>Add Files</source>
        <translation>Adicionar ficheiros</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Folder</source>
        <translation>Adicionar pasta</translation>
    </message>
</context>
<context>
    <name>VideoEditorTabPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorTabPageForm.ui.qml" line="+31"/>
        <source>Video Editor</source>
        <translation>Editor de vídeo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Editing</source>
        <translation>Edição</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Files</source>
        <translation>Adicionar ficheiros</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete All</source>
        <translation>Eliminar tudo</translation>
    </message>
</context>
<context>
    <name>VideoEditorTrimPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorTrimPageForm.ui.qml" line="+38"/>
        <source>Clips</source>
        <translation>Clipes</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Add Clip</source>
        <translation>Adicionar clipe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
</context>
<context>
    <name>VideoEditorWatermarkPage</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorWatermarkPage.qml" line="+63"/>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Choose Picture</source>
        <translation>Escolher imagem</translation>
    </message>
</context>
<context>
    <name>VideoEditorWatermarkPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorWatermarkPageForm.ui.qml" line="+27"/>
        <location line="+1"/>
        <source>Watermark</source>
        <translation>Marca de água</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose Picture</source>
        <translation>Escolher imagem</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+8"/>
        <source>Transparency</source>
        <translation>Transparência</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+6"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>VocalRemoverDetailPage</name>
    <message>
        <location filename="../form/vocalRemover/VocalRemoverDetailPage.qml" line="+8"/>
        <source>Vocal Remover</source>
        <translation>Remover voz</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vocal</source>
        <translation>Voz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export All</source>
        <translation>Exportar tudo</translation>
    </message>
</context>
<context>
    <name>VocalRemoverPage</name>
    <message>
        <location filename="../form/vocalRemover/VocalRemoverPage.qml" line="+10"/>
        <source>Vocal Remover</source>
        <translation>Remover voz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Automatically separating vocal and music by AI analysis...</source>
        <translation>Separação automática de voz e música por análise de IA...</translation>
    </message>
</context>
<context>
    <name>WaterMaker</name>
    <message>
        <location filename="../widget/WaterMaker.qml" line="+46"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>WaterMakerSettingDialog</name>
    <message>
        <location filename="../form/gifMaker/WaterMakerSettingDialog.qml" line="+82"/>
        <location line="+6"/>
        <source>Font Family</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+6"/>
        <source>Font Size</source>
        <translation>Tamanho da letra</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Color &amp; Style</source>
        <translation>Cor &amp; estilo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Underline</source>
        <translation>Sublinhado</translation>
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
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation is in progress.</source>
        <translation>Operação em curso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current task will be cancelled if you exit. Do you want to exit?</source>
        <translation>A tarefa atual será cancelada se sair. Deseja sair?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Program Error</source>
        <translation>Erro do programa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program error. Please restart this program.</source>
        <translation>Erro do programa. Reinicie o programa.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disk Full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot Write</source>
        <translation>Não é possível gravar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk of %1 is full. Free some space on it, then start Tarvio Veloment again.</source>
        <translation>O disco de %1 está cheio. Liberte algum espaço e inicie o Tarvio Veloment novamente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tarvio Veloment cannot write to %1. Make it writable for your user, then start the program again.</source>
        <translation>O Tarvio Veloment não consegue gravar em %1. Dê permissão de escrita ao seu utilizador e inicie o programa novamente.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Presets and Lists Reset</source>
        <translation>Predefinições e listas repostas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file that keeps your presets and lists was damaged. Tarvio Veloment started with a new one: your own presets and the lists of finished files are empty. The old file is kept as %1</source>
        <translation>O ficheiro que guarda as suas predefinições e listas estava danificado. O Tarvio Veloment iniciou com um novo: as suas predefinições e as listas de ficheiros concluídos estão vazias. O ficheiro antigo foi guardado como %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No Answer</source>
        <translation>Sem resposta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The background service lumetd has not answered yet. Your request is still on its way, and the window shows its answer as soon as it comes. If lumetd does not answer at all, restart Tarvio Veloment.</source>
        <translation>O serviço em segundo plano lumetd ainda não respondeu. O seu pedido continua em curso, e a janela mostra a resposta assim que ela chegar. Se o lumetd não responder de todo, reinicie o Tarvio Veloment.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Delete File</source>
        <translation>Eliminar ficheiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to delete this file because it is in use.</source>
        <translation>Não é possível eliminar este ficheiro porque está em uso.</translation>
    </message>
    <message>
        <location line="+225"/>
        <source>Delete the local file as well</source>
        <translation>Eliminar também o ficheiro local</translation>
    </message>
    <message>
        <location filename="../../studio/main.cpp" line="+97"/>
        <source>Tarvio Veloment is already running.</source>
        <translation>O Tarvio Veloment já está em execução.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use its window, or quit it before you start the program again.</source>
        <translation>Utilize a janela aberta ou feche-o antes de iniciar o programa novamente.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tarvio Veloment cannot take its lock file %1 (%2).</source>
        <translation>O Tarvio Veloment não consegue obter o seu ficheiro de bloqueio %1 (%2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file may belong to another user. Remove it, then start the program again.</source>
        <translation>O ficheiro pode pertencer a outro utilizador. Remova-o e inicie o programa novamente.</translation>
    </message>
</context>
<context>
    <name>shared</name>
    <message>
        <location filename="SharedTexts.js" line="+8"/>
        <source>Video Converter</source>
        <translation>Converter vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Compress</source>
        <translation>Comprimir vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge</source>
        <translation>Juntar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Converter</source>
        <translation>Converter áudio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Extractor</source>
        <translation>Extrair áudio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF Maker</source>
        <translation>Criar GIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitle Generator</source>
        <translation>Gerar legendas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vocal Remover</source>
        <translation>Remover voz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noise Remover</source>
        <translation>Remover ruído</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Downloader</source>
        <translation>Transferir vídeos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Subtitle Generator</source>
        <translation>Gerador automático de legendas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technical Support</source>
        <translation>Suporte técnico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Online Help</source>
        <translation>Ajuda online</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add File</source>
        <translation>Adicionar ficheiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation is in progress.</source>
        <translation>Operação em curso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation Is in Progress</source>
        <translation>Operação em curso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current task will be cancelled if you exit. Do you want to exit?</source>
        <translation>A tarefa atual será cancelada se sair. Deseja sair?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program Error</source>
        <translation>Erro do programa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program error. Please restart this program.</source>
        <oldsource>Program error, Please Restart this program.</oldsource>
        <translation>Erro do programa. Reinicie o programa.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Tips</source>
        <translation>Aviso de erro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An error occurred. Please try again later.</source>
        <oldsource>An error occurred, Please try again later.</oldsource>
        <translation>Ocorreu um erro. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete File</source>
        <translation>Eliminar ficheiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to delete this file because it is in use.</source>
        <translation>Não é possível eliminar este ficheiro porque está em uso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename File</source>
        <translation>Renomear ficheiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The name you entered already exists. Please use a different name.</source>
        <translation>O nome inserido já existe. Utilize outro nome.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Playback Error</source>
        <translation>Erro de reprodução</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file does not exist.</source>
        <translation>O ficheiro não existe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete the selected file?</source>
        <translation>Deseja mesmo eliminar o ficheiro selecionado?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete all the files?</source>
        <translation>Deseja mesmo eliminar todos os ficheiros?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the local file as well</source>
        <translation>Eliminar também o ficheiro local</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video/Audio Processing Master</source>
        <translation>Especialista em processamento de vídeo e áudio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version: %1</source>
        <oldsource>Version:</oldsource>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking for a new version, please wait...</source>
        <translation>Verificação de nova versão em curso, aguarde...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update Now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Congratulations!</source>
        <translation>Parabéns!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are using the latest version.</source>
        <translation>Já tem a versão mais recente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More Options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recently</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web Video</source>
        <translation>Vídeo da Web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same as source</source>
        <translation>Igual à origem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smart Fit</source>
        <translation>Automático</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder</source>
        <translation>Codificador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame Rate</source>
        <translation>Taxa de fotogramas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitrate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample Rate</source>
        <translation>Taxa de amostragem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media Info</source>
        <translation>Informações do ficheiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic Info</source>
        <translation>Informações básicas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Size</source>
        <translation>Tamanho do ficheiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exporting...</source>
        <translation>Exportação em curso...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI analyzing...</source>
        <translation>Análise de IA em curso...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Translating...</source>
        <translation>Tradução em curso...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Files</source>
        <translation>Escolher ficheiros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose File</source>
        <translation>Escolher ficheiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert All</source>
        <translation>Converter tudo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge Files</source>
        <translation>Juntar ficheiros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract All</source>
        <translation>Extrair tudo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Merging</source>
        <translation>Juntar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract</source>
        <translation>Extrair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converting</source>
        <translation>Conversão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting</source>
        <translation>Extração</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merging</source>
        <translation>Junção</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting</source>
        <translation>Em espera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High (Recommended)</source>
        <translation>Alta (recomendada)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variable Bitrate (VBR)</source>
        <translation>Taxa de bits variável (VBR)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Constant Bitrate (CBR)</source>
        <translation>Taxa de bits constante (CBR)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
</context>
</TS>
