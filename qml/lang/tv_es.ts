<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AIAnalyzingDialog</name>
    <message>
        <location filename="../dialog/AIAnalyzingDialog.qml" line="+17"/>
        <location line="+25"/>
        <source>AI analyzing...</source>
        <translation>Analizando con IA...</translation>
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
        <translation>¿Desea salir de esta página?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Changes won&apos;t be saved when you leave this page.</source>
        <translation>Los cambios no se guardarán si sale de esta página.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Progreso de la descarga</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Download failed, please try again</source>
        <translation>Error en la descarga, inténtelo de nuevo</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Download Again</source>
        <translation>Volver a descargar</translation>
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
        <translation>Error en el análisis</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+8"/>
        <location line="+25"/>
        <source>Please try again.</source>
        <translation>Inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+33"/>
        <source>Choose File</source>
        <translation>Elegir archivo</translation>
    </message>
</context>
<context>
    <name>AIModelManager</name>
    <message>
        <location filename="../manager/AIModelManager.qml" line="+113"/>
        <source>Cannot reach the model server.</source>
        <translation>No se puede conectar con el servidor de modelos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server answered %1.</source>
        <translation>El servidor respondió %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The download broke off.</source>
        <translation>La descarga se interrumpió.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The model file cannot be written.</source>
        <translation>No se puede escribir el archivo del modelo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The downloaded file is damaged.</source>
        <translation>El archivo descargado está dañado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The downloaded file could not be checked.</source>
        <translation>No se ha podido comprobar el archivo descargado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The model could not be unpacked.</source>
        <translation>No se ha podido descomprimir el modelo.</translation>
    </message>
</context>
<context>
    <name>AIProgressCancelDialog</name>
    <message>
        <location filename="../dialog/AIProgressCancelDialog.qml" line="+10"/>
        <source>Translating...</source>
        <translation>Traduciendo...</translation>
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
        <translation>Exportando...</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
</context>
<context>
    <name>AddFileFaildDialog</name>
    <message>
        <location filename="../dialog/AddFileFaildDialog.qml" line="+14"/>
        <location line="+19"/>
        <source>Unable to import the file:</source>
        <translation>No se puede importar el archivo:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Please check your file and try again later.</source>
        <translation>Compruebe el archivo e inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>AddFileProgressDialog</name>
    <message>
        <location filename="../dialog/AddFileProgressDialog.qml" line="+35"/>
        <location line="+30"/>
        <source>Adding files</source>
        <translation>Añadiendo archivos</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Adding files: </source>
        <translation>Añadiendo archivos: </translation>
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
        <translation>Elegir archivos</translation>
    </message>
</context>
<context>
    <name>AudioConverterFinishedPage</name>
    <message>
        <location filename="../form/audioConverter/AudioConverterFinishedPage.qml" line="+5"/>
        <source>You don&apos;t have any converted audio yet.</source>
        <translation>Todavía no tiene ningún audio convertido.</translation>
    </message>
</context>
<context>
    <name>AudioConverterIndexPage</name>
    <message>
        <location filename="../form/audioConverter/AudioConverterIndexPage.qml" line="+6"/>
        <source>Add or drag audio files here to start conversion</source>
        <translation>Añada o arrastre archivos de audio aquí para iniciar la conversión</translation>
    </message>
</context>
<context>
    <name>AudioConverterTabPage</name>
    <message>
        <location filename="../form/audioConverter/AudioConverterTabPage.qml" line="+10"/>
        <source>Audio Converter</source>
        <translation>Convertir audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converting</source>
        <translation>Conversión</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
</context>
<context>
    <name>AudioConvertingPage</name>
    <message>
        <location filename="../form/audioConverter/AudioConvertingPage.qml" line="+5"/>
        <source>Convert All</source>
        <translation>Convertir todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
</context>
<context>
    <name>AudioExtractingPage</name>
    <message>
        <location filename="../form/audioExtractor/AudioExtractingPage.qml" line="+5"/>
        <source>Extract All</source>
        <translation>Extraer todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract</source>
        <translation>Extraer</translation>
    </message>
</context>
<context>
    <name>AudioExtractorFinishedPage</name>
    <message>
        <location filename="../form/audioExtractor/AudioExtractorFinishedPage.qml" line="+5"/>
        <source>You don&apos;t have any extracted audio yet.</source>
        <translation>Todavía no tiene ningún audio extraído.</translation>
    </message>
</context>
<context>
    <name>AudioExtractorIndexPage</name>
    <message>
        <location filename="../form/audioExtractor/AudioExtractorIndexPage.qml" line="+6"/>
        <source>Add or drag video files here to start extraction</source>
        <translation>Añada o arrastre archivos de vídeo aquí para iniciar la extracción</translation>
    </message>
</context>
<context>
    <name>AudioExtractorTabPage</name>
    <message>
        <location filename="../form/audioExtractor/AudioExtractorTabPage.qml" line="+10"/>
        <source>Audio Extractor</source>
        <translation>Extraer audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting</source>
        <translation>Extracción</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
</context>
<context>
    <name>BaseDialogTitle</name>
    <message>
        <location filename="../dialog/BaseDialogTitle.qml" line="+68"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ColorSelector</name>
    <message>
        <location filename="../widget/ColorSelector.qml" line="+9"/>
        <source>Select Color</source>
        <translation>Seleccionar color</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <location filename="../utils/CommonUtils.js" line="+179"/>
        <source>All Supported Formats</source>
        <translation>Todos los formatos compatibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Supported Video Formats</source>
        <translation>Todos los formatos de vídeo compatibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Supported Audio Formats</source>
        <translation>Todos los formatos de audio compatibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Supported Subtitle Formats</source>
        <translation>Todos los formatos de subtítulos compatibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Supported Image Formats</source>
        <translation>Todos los formatos de imagen compatibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Rename File</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The name you entered already exists. Please use a different name.</source>
        <translation>El nombre introducido ya existe. Utilice otro nombre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete File</source>
        <translation>Eliminar archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to delete this file because it is in use.</source>
        <translation>No se puede eliminar este archivo porque está en uso.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Playback Error</source>
        <translation>Error de reproducción</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error Tips</source>
        <translation>Aviso de error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An error occurred. Please try again later.</source>
        <translation>Se ha producido un error. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <location line="+209"/>
        <source>The source file is missing.</source>
        <translation>Falta el archivo de origen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The source file cannot be read.</source>
        <translation>No se puede leer el archivo de origen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The source file ends early.</source>
        <translation>El archivo de origen termina antes de tiempo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output folder is missing.</source>
        <translation>Falta la carpeta de salida.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output folder is read-only.</source>
        <translation>La carpeta de salida es de solo lectura.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough free space in the output folder.</source>
        <translation>No hay suficiente espacio libre en la carpeta de salida.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output file name is too long.</source>
        <translation>El nombre del archivo de salida es demasiado largo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The source file ends early, at %1.</source>
        <translation>El archivo de origen termina antes de tiempo, en %1.</translation>
    </message>
</context>
<context>
    <name>CompressConfigDialog</name>
    <message>
        <location filename="../dialog/CompressConfigDialog.qml" line="+16"/>
        <source>File Compression Settings</source>
        <translation>Configuración de compresión</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+45"/>
        <source>File Size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Small size</source>
        <translation>Tamaño reducido</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recommended range</source>
        <translation>Rango recomendado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>High quality</source>
        <translation>Alta calidad</translation>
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
        <translation>Calidad</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Advanced Settings</source>
        <translation>Configuración avanzada</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+8"/>
        <source>Bitrate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Constant Bitrate (CBR) allows you to get a file with the exact same size.</source>
        <translation>La tasa de bits constante (CBR) le permite obtener un archivo con el tamaño exacto elegido.</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>When selecting the Variable Bitrate (VBR), the file size cannot be predicted.</source>
        <translation>Con la tasa de bits variable (VBR), no se puede predecir el tamaño del archivo.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Variable Bitrate (VBR) allows you to reduce the file size to between one-half and one-quarter of the original size. But the file size cannot be predicted.</source>
        <translation>La tasa de bits variable (VBR) le permite reducir el archivo a entre la mitad y la cuarta parte de su tamaño original. Sin embargo, el tamaño final no se puede predecir.</translation>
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
        <translation>Resolución</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Frame rate</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Sample Rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can preview 20s of the compressed video to check out the quality of the output file.</source>
        <translation>Puede previsualizar 20 s del vídeo comprimido para comprobar la calidad del archivo de salida.</translation>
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
        <translation>Operación en curso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current task will be cancelled if you exit. Do you want to exit?</source>
        <translation>La tarea actual se cancelará si sale. ¿Desea salir?</translation>
    </message>
</context>
<context>
    <name>Constant</name>
    <message>
        <location filename="../utils/Constant.js" line="+7"/>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High (Recommended)</source>
        <translation>Alta (recomendada)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Variable Bitrate (VBR)</source>
        <translation>Tasa de bits variable (VBR)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Constant Bitrate (CBR)</source>
        <translation>Tasa de bits constante (CBR)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>DeleteFileConfirmDialog</name>
    <message>
        <location filename="../dialog/DeleteFileConfirmDialog.qml" line="+20"/>
        <source>Are you sure you want to delete the selected file?</source>
        <translation>¿Seguro que desea eliminar el archivo seleccionado?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to delete all the files?</source>
        <translation>¿Seguro que desea eliminar todos los archivos?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete File</source>
        <translation>Eliminar archivo</translation>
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
        <translation>Otoño</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blossom</source>
        <translation>Flor</translation>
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
        <translation>Cañón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coral</source>
        <translation>Coral</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dawn</source>
        <translation>Amanecer</translation>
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
        <translation>Bosque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frost</source>
        <translation>Escarcha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glacier</source>
        <translation>Glaciar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harbor</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Honey</source>
        <translation>Miel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ivory</source>
        <translation>Marfil</translation>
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
        <translation>Prado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mist</source>
        <translation>Neblina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moss</source>
        <translation>Musgo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Night</source>
        <translation>Noche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ocean</source>
        <translation>Océano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pebble</source>
        <translation>Guijarro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prairie</source>
        <translation>Pradera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quartz</source>
        <translation>Cuarzo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rust</source>
        <translation>Óxido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sage</source>
        <translation>Salvia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slate</source>
        <translation>Pizarra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunset</source>
        <translation>Atardecer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velvet</source>
        <translation>Terciopelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Willow</source>
        <translation>Sauce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Winter</source>
        <translation>Invierno</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard</source>
        <translation>Estándar</translation>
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
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ExportSubtitleDialog</name>
    <message>
        <location filename="../dialog/ExportSubtitleDialog.qml" line="+19"/>
        <source>Export Subtitles</source>
        <translation>Exportar subtítulos</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+37"/>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No subtitles in this file</source>
        <translation>Este archivo no tiene subtítulos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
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
        <translation>Añadir texto</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Enter text</source>
        <translation>Introduzca el texto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Text Style</source>
        <translation>Estilo del texto</translation>
    </message>
</context>
<context>
    <name>GifMakerP2G</name>
    <message>
        <location filename="../form/gifMaker/GifMakerP2G.qml" line="+22"/>
        <source>Click the &lt;font color=&quot;#7965FF&quot;&gt;“+” button&lt;/font&gt; to add a picture.</source>
        <translation>Haga clic en el botón &lt;font color=&quot;#7965FF&quot;&gt;«+»&lt;/font&gt; para añadir una imagen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Support deleting multiple pictures by pressing the &lt;font color=&quot;#7965FF&quot;&gt;Delete&lt;/font&gt; key.</source>
        <translation>Pulse la tecla &lt;font color=&quot;#7965FF&quot;&gt;Supr&lt;/font&gt; para eliminar varias imágenes a la vez.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Support selecting multiple pictures by pressing the &lt;font color=&quot;#7965FF&quot;&gt;Ctrl/Shift&lt;/font&gt; key.</source>
        <translation>Mantenga pulsada la tecla &lt;font color=&quot;#7965FF&quot;&gt;Ctrl/Mayús&lt;/font&gt; para seleccionar varias imágenes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pressing and dragging the picture to change the play order.</source>
        <translation>Arrastre una imagen para cambiar el orden de reproducción.</translation>
    </message>
</context>
<context>
    <name>GifMakerP2GForm.ui</name>
    <message>
        <location filename="../form/gifMaker/GifMakerP2GForm.ui.qml" line="+11"/>
        <source>Pictures to GIF</source>
        <translation>Imágenes a GIF</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Play Order</source>
        <translation>Orden de reproducción</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Output Settings</source>
        <translation>Configuración de salida</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+7"/>
        <location line="+9"/>
        <source>Duration of a picture:</source>
        <translation>Duración por imagen:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create GIF</source>
        <translation>Crear GIF</translation>
    </message>
</context>
<context>
    <name>GifMakerTabPage</name>
    <message>
        <location filename="../form/gifMaker/GifMakerTabPage.qml" line="+79"/>
        <source>Supported video resolution: 4096*2160 (Maximum), 128*96 (Minimum)</source>
        <translation>Resolución de vídeo admitida: 4096*2160 (máximo), 128*96 (mínimo)</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Choose File</source>
        <translation>Elegir archivo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose Files</source>
        <translation>Elegir archivos</translation>
    </message>
</context>
<context>
    <name>GifMakerTabPageForm.ui</name>
    <message>
        <location filename="../form/gifMaker/GifMakerTabPageForm.ui.qml" line="+36"/>
        <source>GIF Maker</source>
        <translation>Crear GIF</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Choose File</source>
        <translation>Elegir archivo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add a video to start making GIF.</source>
        <translation>Añada un vídeo para empezar a crear un GIF.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add pictures to start making GIF</source>
        <translation>Añada imágenes para empezar a crear un GIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supported format: PNG, JPG, JPEG and BMP</source>
        <translation>Formatos admitidos: PNG, JPG, JPEG y BMP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Files</source>
        <translation>Elegir archivos</translation>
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
        <translation>Reproducir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
</context>
<context>
    <name>GifMakerV2GForm.ui</name>
    <message>
        <location filename="../form/gifMaker/GifMakerV2GForm.ui.qml" line="+12"/>
        <source>Video to GIF</source>
        <translation>Vídeo a GIF</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Previous Frame</source>
        <translation>Fotograma anterior</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Next Frame</source>
        <translation>Fotograma siguiente</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Timeline</source>
        <translation>Línea de tiempo</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+79"/>
        <location line="+4"/>
        <source>Start Time</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+78"/>
        <location line="+4"/>
        <source>End Time</source>
        <translation>Fin</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Output Settings</source>
        <translation>Configuración de salida</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Keep original ratio</source>
        <translation>Mantener la relación de aspecto</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>Frame Rate</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create GIF</source>
        <translation>Crear GIF</translation>
    </message>
</context>
<context>
    <name>GifOrderView</name>
    <message>
        <location filename="../form/gifMaker/GifOrderView.qml" line="+39"/>
        <source>Play Order</source>
        <translation>Orden de reproducción</translation>
    </message>
    <message>
        <location line="+295"/>
        <source>Add Pictures</source>
        <translation>Añadir imágenes</translation>
    </message>
</context>
<context>
    <name>GifSaveTo</name>
    <message>
        <location filename="../form/gifMaker/GifSaveTo.qml" line="+19"/>
        <location line="+50"/>
        <source>Same as source</source>
        <translation>Igual que el origen</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Others</source>
        <translation>Otra carpeta</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+15"/>
        <location line="+21"/>
        <source>Save to</source>
        <translation>Guardar en</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>GifSizeBoxes</name>
    <message>
        <location filename="../form/gifMaker/GifSizeBoxes.qml" line="+36"/>
        <source>It does not support setting the output size of GIF to an odd number</source>
        <translation>El tamaño de salida del GIF no puede ser un número impar</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
</context>
<context>
    <name>ItemThumbnail</name>
    <message>
        <location filename="../convertBaseUI/ItemThumbnail.qml" line="+22"/>
        <source>Play</source>
        <translation>Reproducir</translation>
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
        <translation>Igual que el origen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Others</source>
        <translation>Otra carpeta</translation>
    </message>
    <message>
        <location line="+555"/>
        <source>Are you sure you want to stop merging this file?</source>
        <translation>¿Seguro que desea detener la fusión de este archivo?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stop Merging</source>
        <translation>Detener la fusión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop Extracting</source>
        <translation>Detener la extracción</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to stop extracting this file?</source>
        <translation>¿Seguro que desea detener la extracción de este archivo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop Converting</source>
        <translation>Detener la conversión</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to stop converting this file?</source>
        <translation>¿Seguro que desea detener la conversión de este archivo?</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>Don’t show this again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Delete the local file as well</source>
        <translation>Eliminar también el archivo local</translation>
    </message>
</context>
<context>
    <name>MConverterTabPage</name>
    <message>
        <location filename="../form/commonConverter/MConverterTabPage.qml" line="+138"/>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
</context>
<context>
    <name>MConverterTabPageForm.ui</name>
    <message>
        <location filename="../form/commonConverter/MConverterTabPageForm.ui.qml" line="+48"/>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
</context>
<context>
    <name>MConvertingItem</name>
    <message>
        <location filename="../form/commonConverter/MConvertingItem.qml" line="+115"/>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Enter media name</source>
        <translation>Introduzca el nombre</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Output settings</source>
        <translation>Configuración de salida</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+2"/>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+2"/>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Continue</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Merge failed. Please try again later.</source>
        <translation>Error al fusionar. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conversion failed. Please try again later.</source>
        <translation>Error en la conversión. Inténtelo de nuevo más tarde.</translation>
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
        <translation>Convertir todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <location line="+69"/>
        <location line="+3"/>
        <location line="+2"/>
        <location line="+13"/>
        <source>Media Info</source>
        <translation>Información multimedia</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+3"/>
        <location line="+12"/>
        <source>Open file location</source>
        <translation>Abrir ubicación del archivo</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+12"/>
        <source>Play</source>
        <translation>Reproducir</translation>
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
        <translation>Eliminar todo</translation>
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
        <translation>Añadir archivo</translation>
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
        <translation>Reanudar</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Same as source</source>
        <translation>Igual que el origen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Start Merging</source>
        <translation>Fusionar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Merge Files</source>
        <translation>Fusionar archivos</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Save to</source>
        <translation>Guardar en</translation>
    </message>
</context>
<context>
    <name>MConvertingPageForm.ui</name>
    <message>
        <location filename="../form/commonConverter/MConvertingPageForm.ui.qml" line="+49"/>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Click here to select the output format</source>
        <translation>Haga clic aquí para elegir el formato de salida</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Output format:</source>
        <translation>Formato de salida:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save to:</source>
        <translation>Guardar en:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save to</source>
        <translation>Guardar en</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Merge all files</source>
        <translation>Fusionar todos los archivos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>High-speed conversion</source>
        <translation>Conversión rápida</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>GPU Acceleration</source>
        <translation>Aceleración por GPU</translation>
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
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Enter media name</source>
        <translation>Introduzca el nombre</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Información multimedia</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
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
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Open file location</source>
        <translation>Abrir ubicación del archivo</translation>
    </message>
</context>
<context>
    <name>MFinishedPageForm.ui</name>
    <message>
        <location filename="../form/commonConverter/MFinishedPageForm.ui.qml" line="+30"/>
        <source>Finished files</source>
        <translation>Archivos finalizados</translation>
    </message>
</context>
<context>
    <name>MRowStatus</name>
    <message>
        <location filename="../form/commonConverter/MRowStatus.qml" line="+17"/>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
</context>
<context>
    <name>MSettingTable</name>
    <message>
        <location filename="../dialog/moreOptions/MSettingTable.qml" line="+30"/>
        <source>Presets</source>
        <translation>Ajustes preestablecidos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Same as source</source>
        <translation>Igual que el origen</translation>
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
        <translation>Inicio</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>End</source>
        <translation>Fin</translation>
    </message>
</context>
<context>
    <name>MainPageForm.ui</name>
    <message>
        <location filename="../form/MainPageForm.ui.qml" line="+58"/>
        <source>Video Converter</source>
        <translation>Convertir vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Compress</source>
        <translation>Comprimir vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge</source>
        <translation>Fusionar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Converter</source>
        <translation>Convertir audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Extractor</source>
        <translation>Extraer audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF Maker</source>
        <translation>Crear GIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitle Generator</source>
        <translation>Crear subtítulos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vocal Remover</source>
        <translation>Eliminar voz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noise Remover</source>
        <translation>Eliminar ruido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Downloader</source>
        <translation>Descargar vídeos</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
</context>
<context>
    <name>MakeGifProgressDialog</name>
    <message>
        <location filename="../dialog/MakeGifProgressDialog.qml" line="+27"/>
        <source>Are you sure you want to cancel?</source>
        <translation>¿Seguro que desea cancelar?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+85"/>
        <source>Making GIF…</source>
        <translation>Creando GIF…</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>GIF making is in progress.</source>
        <translation>Se está creando el GIF.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF made successfully!</source>
        <translation>¡GIF creado correctamente!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sorry! Failed to make GIF.</source>
        <translation>Lo sentimos. No se ha podido crear el GIF.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MediaInfoDialog</name>
    <message>
        <location filename="../dialog/MediaInfoDialog.qml" line="+52"/>
        <source>Basic Info</source>
        <translation>Información básica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video Stream</source>
        <translation>Flujo de vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Encoder</source>
        <translation>Codificador de vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aspect Ratio</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame Rate</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Bitrate</source>
        <translation>Tasa de bits de vídeo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audio Stream</source>
        <translation>Flujo de audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Encoder</source>
        <translation>Codificador de audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample Rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Channel</source>
        <translation>Canal de audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Bitrate</source>
        <translation>Tasa de bits de audio</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+17"/>
        <source>Media Info</source>
        <translation>Información multimedia</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>MergeFinishedPage</name>
    <message>
        <location filename="../form/merge/MergeFinishedPage.qml" line="+5"/>
        <source>You don&apos;t have any merged videos yet.</source>
        <translation>Todavía no tiene ningún vídeo fusionado.</translation>
    </message>
</context>
<context>
    <name>MergeIndexPage</name>
    <message>
        <location filename="../form/merge/MergeIndexPage.qml" line="+6"/>
        <source>Add or drag files here to start merging</source>
        <translation>Añada o arrastre archivos aquí para iniciar la fusión</translation>
    </message>
</context>
<context>
    <name>MergeTabPage</name>
    <message>
        <location filename="../form/merge/MergeTabPage.qml" line="+12"/>
        <source>Merge</source>
        <translation>Fusionar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merging</source>
        <translation>Fusión</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
</context>
<context>
    <name>MergingPage</name>
    <message>
        <location filename="../form/merge/MergingPage.qml" line="+5"/>
        <source>Start Merging</source>
        <translation>Fusionar</translation>
    </message>
</context>
<context>
    <name>MoreMenu</name>
    <message>
        <location filename="../menu/MoreMenu.qml" line="+9"/>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Online Help</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Technical Support</source>
        <translation>Soporte técnico</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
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
        <translation>Más opciones</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Configuración</translation>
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
        <translation>Igual que el origen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low</source>
        <translation>Baja</translation>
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
        <translation>Resolución</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Frame Rate</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+47"/>
        <source>Bitrate</source>
        <translation>Tasa de bits</translation>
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
        <translation>Canal</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sample Rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Create</source>
        <translation>Crear</translation>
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
        <translation>Eliminar ruido</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Denoise</source>
        <translation>Sin ruido</translation>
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
        <translation>Eliminar ruido</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Automatically removing background noise by AI analysis...</source>
        <translation>Eliminando automáticamente el ruido de fondo mediante análisis con IA...</translation>
    </message>
</context>
<context>
    <name>PageLoading</name>
    <message>
        <location filename="../convertBaseUI/PageLoading.qml" line="+9"/>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>PlayerDialog</name>
    <message>
        <location filename="../dialog/PlayerDialog.qml" line="+263"/>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Making the preview... %1%</source>
        <translation>Creando la vista previa... %1 %</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Full screen (Ctrl + Shift + F)</source>
        <translation>Pantalla completa (Ctrl + Mayús + F)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Window size (Esc)</source>
        <translation>Tamaño de ventana (Esc)</translation>
    </message>
</context>
<context>
    <name>SeparationDetailPage</name>
    <message>
        <location filename="../form/aiTools/SeparationDetailPage.qml" line="+52"/>
        <source>Exporting...</source>
        <translation>Exportando...</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Same as source</source>
        <translation>Igual que el origen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Others</source>
        <translation>Otra carpeta</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+6"/>
        <source>Export failed</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>Please try again.</source>
        <translation>Inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Back</source>
        <translation>Atrás</translation>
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
        <translation>Reproducir</translation>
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
        <translation>Guardar en</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Choose folder</source>
        <translation>Elegir carpeta</translation>
    </message>
</context>
<context>
    <name>SeparationEntryPage</name>
    <message>
        <location filename="../form/aiTools/SeparationEntryPage.qml" line="+19"/>
        <source>Add or drag a file here to start removing</source>
        <translation>Añada o arrastre un archivo aquí para empezar la eliminación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot add this file because it has no audio streams. Please add another one.</source>
        <translation>No se puede añadir este archivo porque no tiene pistas de audio. Añada otro.</translation>
    </message>
</context>
<context>
    <name>SplashScreenDialog</name>
    <message>
        <location filename="../dialog/SplashScreenDialog.qml" line="+47"/>
        <location line="+45"/>
        <source>Video/Audio Processing Master</source>
        <translation>Experto en procesamiento de vídeo y audio</translation>
    </message>
</context>
<context>
    <name>SubtitleGeneratorEditPage</name>
    <message>
        <location filename="../form/subtitleGenerator/SubtitleGeneratorEditPage.qml" line="+250"/>
        <source>Translating...</source>
        <translation>Traduciendo...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Translate failed</source>
        <translation>Error al traducir</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+72"/>
        <source>Please try again.</source>
        <translation>Inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Exporting...</source>
        <translation>Exportando...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Export failed</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Same as source</source>
        <translation>Igual que el origen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Others</source>
        <translation>Otra carpeta</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Font color</source>
        <translation>Color de fuente</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Save to</source>
        <translation>Guardar en</translation>
    </message>
</context>
<context>
    <name>SubtitleGeneratorEditPageForm.ui</name>
    <message>
        <location filename="../form/subtitleGenerator/SubtitleGeneratorEditPageForm.ui.qml" line="+61"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto Subtitle Generator</source>
        <translation>Generador automático de subtítulos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Progress</source>
        <translation>Progreso</translation>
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
        <translation>Traducir a</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+6"/>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font color</source>
        <translation>Color de fuente</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+10"/>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Middle</source>
        <translation>Medio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Export Subtitle</source>
        <translation>Exportar subtítulos</translation>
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
        <translation>Guardar en</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Choose folder</source>
        <translation>Elegir carpeta</translation>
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
        <translation>Generador automático de subtítulos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add or drag the file here to start generating</source>
        <translation>Añada o arrastre el archivo aquí para empezar a generar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Automatically identifying vocals and generating subtitles by AI analysis...</source>
        <translation>Identificando voces y generando subtítulos automáticamente mediante análisis con IA...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot add this file because it has no audio or video streams. Please add another one.</source>
        <translation>No se puede añadir este archivo porque no tiene pistas de audio ni de vídeo. Añada otro.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Analysis complete</source>
        <translation>Análisis completado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Analysis complete, there is no vocal audio in the video</source>
        <translation>Análisis completado: el vídeo no contiene voces.</translation>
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
        <translation>Texto del subtítulo</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <location filename="../dialog/moreOptions/Tabs.qml" line="+19"/>
        <source>Recently</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video</source>
        <translation>Vídeo</translation>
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
        <translation>Vídeo web</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Categories</source>
        <translation>Categorías</translation>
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
        <translation>Más</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <location filename="../dialog/UpdateDialog.qml" line="+23"/>
        <location line="+102"/>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>The update checker did not start.</source>
        <translation>No se pudo iniciar el comprobador de actualizaciones.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No answer from the update checker.</source>
        <translation>El comprobador de actualizaciones no ha respondido.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Checking for a new version, please wait...</source>
        <translation>Buscando una nueva versión, espere...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update Now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You are using the latest version.</source>
        <translation>Está usando la versión más reciente.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+43"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Could not check for updates</source>
        <translation>No se pudieron buscar actualizaciones</translation>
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
        <translation>Reanudar</translation>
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
        <translation>Añadir archivo</translation>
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
        <translation>Reproducir</translation>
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
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>Media Info</source>
        <translation>Información multimedia</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+6"/>
        <source>Open file location</source>
        <translation>Abrir ubicación del archivo</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
</context>
<context>
    <name>VideoCompressAddFilesPage</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressAddFilesPage.qml" line="+16"/>
        <source>Add or drag video files to start compression</source>
        <translation>Añada o arrastre archivos de vídeo para iniciar la compresión</translation>
    </message>
</context>
<context>
    <name>VideoCompressCore</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressCore.qml" line="+50"/>
        <source>Same as source</source>
        <translation>Igual que el origen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Others</source>
        <translation>Otra carpeta</translation>
    </message>
    <message>
        <location line="+330"/>
        <source>Compression failed. Please try again later.</source>
        <translation>Error en la compresión. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Stop Compressing</source>
        <translation>Detener la compresión</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to stop compressing this file?</source>
        <translation>¿Seguro que desea detener la compresión de este archivo?</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Don’t show this again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Delete the compressed file as well</source>
        <translation>Eliminar también el archivo comprimido</translation>
    </message>
</context>
<context>
    <name>VideoCompressResponseManager</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressResponseManager.qml" line="+232"/>
        <source>These files were not converted when the program stopped:</source>
        <translation>Estos archivos no se convirtieron cuando el programa se detuvo:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>They are back in their lists to start again.</source>
        <translation>Han vuelto a sus listas para empezar de nuevo.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Files Not Converted</source>
        <translation>Archivos no convertidos</translation>
    </message>
</context>
<context>
    <name>VideoCompressTabPage</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressTabPage.qml" line="+108"/>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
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
        <translation>Compresión</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
</context>
<context>
    <name>VideoCompressedItem</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressedItem.qml" line="+73"/>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enter media name</source>
        <translation>Introduzca el nombre</translation>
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
        <translation>Reproducir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media Info</source>
        <translation>Información multimedia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open file location</source>
        <translation>Abrir ubicación del archivo</translation>
    </message>
</context>
<context>
    <name>VideoCompressedPageForm.ui</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressedPageForm.ui.qml" line="+21"/>
        <source>No compressed videos</source>
        <translation>No hay vídeos comprimidos</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
</context>
<context>
    <name>VideoCompressingItem</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressingItem.qml" line="+110"/>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Enter media name</source>
        <translation>Introduzca el nombre</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Output settings</source>
        <translation>Configuración de salida</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Compression failed. Please try again later.</source>
        <translation>Error en la compresión. Inténtelo de nuevo más tarde.</translation>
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
        <translation>Guardar en</translation>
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
        <translation>Reanudar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compress</source>
        <translation>Comprimir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add File</source>
        <translation>Añadir archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Media Info</source>
        <translation>Información multimedia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open file location</source>
        <translation>Abrir ubicación del archivo</translation>
    </message>
</context>
<context>
    <name>VideoCompressingPageForm.ui</name>
    <message>
        <location filename="../form/videoCompress/VideoCompressingPageForm.ui.qml" line="+43"/>
        <location line="+8"/>
        <source>File Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+8"/>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+10"/>
        <source>Save to</source>
        <translation>Guardar en</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Compress All</source>
        <translation>Comprimir todo</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel All</source>
        <translation>Cancelar todo</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Compressing</source>
        <translation>Compresión</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Changing the parameter of the selected file will cause all the files to change.</source>
        <translation>Los cambios en los parámetros del archivo seleccionado se aplicarán a todos los archivos.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>VideoConverterFinishedPage</name>
    <message>
        <location filename="../form/videoConverter/VideoConverterFinishedPage.qml" line="+5"/>
        <source>You don&apos;t have any converted videos yet.</source>
        <translation>Todavía no tiene ningún vídeo convertido.</translation>
    </message>
</context>
<context>
    <name>VideoConverterIndexPage</name>
    <message>
        <location filename="../form/videoConverter/VideoConverterIndexPage.qml" line="+6"/>
        <source>Add or drag video/audio files to start conversion</source>
        <translation>Añada o arrastre archivos de vídeo/audio para iniciar la conversión</translation>
    </message>
</context>
<context>
    <name>VideoConverterTabPage</name>
    <message>
        <location filename="../form/videoConverter/VideoConverterTabPage.qml" line="+10"/>
        <source>Video Converter</source>
        <translation>Convertir vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converting</source>
        <translation>Conversión</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
</context>
<context>
    <name>VideoConvertingPage</name>
    <message>
        <location filename="../form/videoConverter/VideoConvertingPage.qml" line="+5"/>
        <source>Convert All</source>
        <translation>Convertir todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
</context>
<context>
    <name>VideoDownLoaderPageForm.ui</name>
    <message>
        <location filename="../form/videoDownloader/VideoDownLoaderPageForm.ui.qml" line="+38"/>
        <source>Best Video Downloader to Download Video &amp; Audio from 1000+ Sites</source>
        <translation>El mejor descargador para bajar vídeo &amp; audio de más de 1000 sitios</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Get Now</source>
        <translation>Obtener ahora</translation>
    </message>
</context>
<context>
    <name>VideoEditorAddFilesPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorAddFilesPageForm.ui.qml" line="+8"/>
        <source>Add files to start editing</source>
        <translation>Añada archivos para empezar a editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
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
        <translation>¿Aplicar la configuración actual a todos los archivos?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Don&apos;t show this again</source>
        <translation>No volver a mostrar</translation>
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
        <translation>Audio original</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Add Audio</source>
        <translation>Añadir audio</translation>
    </message>
</context>
<context>
    <name>VideoEditorAudioPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorAudioPageForm.ui.qml" line="+29"/>
        <source>Audio Tracks</source>
        <translation>Pistas de audio</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fade In</source>
        <translation>Fundido de entrada</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fade Out</source>
        <translation>Fundido de salida</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove Noise</source>
        <translation>Eliminar ruido</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add Audio</source>
        <translation>Añadir audio</translation>
    </message>
</context>
<context>
    <name>VideoEditorCropPage</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorCropPage.qml" line="+15"/>
        <source>Keep Original</source>
        <translation>Mantener original</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Crop Size</source>
        <translation>Tamaño de recorte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stretch</source>
        <translation>Estirar</translation>
    </message>
</context>
<context>
    <name>VideoEditorCropPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorCropPageForm.ui.qml" line="+30"/>
        <location line="+1"/>
        <source>Aspect Ratio</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Zoom</source>
        <translation>Escalado</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rotate Left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate Right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip Horizontal</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip Vertical</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>VideoEditorEditingPage</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorEditingPage.qml" line="+281"/>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
</context>
<context>
    <name>VideoEditorEditingPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorEditingPageForm.ui.qml" line="+45"/>
        <source>Editing</source>
        <translation>Edición</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Media Info</source>
        <translation>Información multimedia</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export Subtitles</source>
        <translation>Exportar subtítulos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restore</source>
        <translation>Reanudar</translation>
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
        <translation>Fusionar en un solo vídeo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel All</source>
        <translation>Cancelar todo</translation>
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
        <translation>Brillo</translation>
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
        <translation>Saturación</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>White Balance</source>
        <translation>Balance de blancos</translation>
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
        <translation>Ruido</translation>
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
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>VideoEditorExportDialog</name>
    <message>
        <location filename="../dialog/VideoEditorExportDialog.qml" line="+18"/>
        <source>Export Settings</source>
        <translation>Configuración de exportación</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+4"/>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Quality</source>
        <translation>Calidad</translation>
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
        <translation>Códec de vídeo</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Frame Rate</source>
        <translation>Velocidad de fotogramas</translation>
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
        <translation>Eliminar también el archivo local</translation>
    </message>
</context>
<context>
    <name>VideoEditorFinishedPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorFinishedPageForm.ui.qml" line="+27"/>
        <source>No edited files yet</source>
        <translation>Todavía no hay archivos editados</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Media Info</source>
        <translation>Información multimedia</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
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
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Output Preview</source>
        <translation>Vista previa de salida</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Previous frame (←)</source>
        <translation>Fotograma anterior (←)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play/Pause (Space)</source>
        <translation>Reproducir/Pausa (Espacio)</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Video/Audio</source>
        <translation>Vídeo/Audio</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Previous (Ctrl + ←)</source>
        <translation>Archivo anterior (Ctrl + ←)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Next frame (→)</source>
        <translation>Fotograma siguiente (→)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next (Ctrl + →)</source>
        <translation>Archivo siguiente (Ctrl + →)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full screen (Ctrl + Shift + F)</source>
        <translation>Pantalla completa (Ctrl + Mayús + F)</translation>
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
        <translation>Efectos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Subtitle</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Watermark</source>
        <translation>Marca de agua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed</source>
        <translation>Velocidad</translation>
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
        <translation>Editados recientemente</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Edit New File</source>
        <translation>Editar un archivo nuevo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No projects yet</source>
        <translation>Todavía no hay proyectos</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Project name</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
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
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save the changes to this file?</source>
        <translation>¿Guardar los cambios en este archivo?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Don&apos;t Save</source>
        <translation>No guardar</translation>
    </message>
</context>
<context>
    <name>VideoEditorSubtitlePage</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorSubtitlePage.qml" line="+35"/>
        <source>No Subtitle</source>
        <translation>Sin subtítulos</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Add Subtitle</source>
        <translation>Añadir subtítulos</translation>
    </message>
</context>
<context>
    <name>VideoEditorSubtitlePageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorSubtitlePageForm.ui.qml" line="+28"/>
        <location line="+1"/>
        <source>Subtitle</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Subtitle</source>
        <translation>Añadir subtítulos</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
</context>
<context>
    <name>VideoEditorTabPage</name>
    <message>
        <location filename="../form/videoEditor/VideoEditorTabPage.qml" line="+140"/>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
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
        <translation>Edición</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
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
        <translation>Añadir clip</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>VideoEditorWatermarkPage</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorWatermarkPage.qml" line="+63"/>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Choose Picture</source>
        <translation>Elegir imagen</translation>
    </message>
</context>
<context>
    <name>VideoEditorWatermarkPageForm.ui</name>
    <message>
        <location filename="../form/videoEditor/EditPages/VideoEditorWatermarkPageForm.ui.qml" line="+27"/>
        <location line="+1"/>
        <source>Watermark</source>
        <translation>Marca de agua</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose Picture</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+8"/>
        <source>Transparency</source>
        <translation>Transparencia</translation>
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
        <translation>Eliminar voz</translation>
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
        <translation>Exportar todo</translation>
    </message>
</context>
<context>
    <name>VocalRemoverPage</name>
    <message>
        <location filename="../form/vocalRemover/VocalRemoverPage.qml" line="+10"/>
        <source>Vocal Remover</source>
        <translation>Eliminar voz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Automatically separating vocal and music by AI analysis...</source>
        <translation>Separando automáticamente voz y música mediante análisis con IA...</translation>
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
        <translation>Fuente</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+6"/>
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Color &amp; Style</source>
        <translation>Color &amp; estilo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../main.qml" line="+231"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation is in progress.</source>
        <translation>Operación en curso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current task will be cancelled if you exit. Do you want to exit?</source>
        <translation>La tarea actual se cancelará si sale. ¿Desea salir?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Program Error</source>
        <translation>Error del programa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program error. Please restart this program.</source>
        <translation>Error del programa. Reinicie el programa.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disk Full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot Write</source>
        <translation>No se puede escribir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk of %1 is full. Free some space on it, then start Tarvio Veloment again.</source>
        <translation>El disco de %1 está lleno. Libere algo de espacio y vuelva a iniciar Tarvio Veloment.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tarvio Veloment cannot write to %1. Make it writable for your user, then start the program again.</source>
        <translation>Tarvio Veloment no puede escribir en %1. Dé permiso de escritura a su usuario y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Presets and Lists Reset</source>
        <translation>Ajustes preestablecidos y listas restablecidos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file that keeps your presets and lists was damaged. Tarvio Veloment started with a new one: your own presets and the lists of finished files are empty. The old file is kept as %1</source>
        <translation>El archivo que guarda sus ajustes preestablecidos y listas estaba dañado. Tarvio Veloment se inició con uno nuevo: sus ajustes preestablecidos propios y las listas de archivos terminados están vacíos. El archivo antiguo se conserva como %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No Answer</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The background service lumetd has not answered yet. Your request is still on its way, and the window shows its answer as soon as it comes. If lumetd does not answer at all, restart Tarvio Veloment.</source>
        <translation>El servicio en segundo plano lumetd aún no ha respondido. Su solicitud sigue en curso y la ventana mostrará su respuesta en cuanto llegue. Si lumetd no responde en absoluto, reinicie Tarvio Veloment.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Delete File</source>
        <translation>Eliminar archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to delete this file because it is in use.</source>
        <translation>No se puede eliminar este archivo porque está en uso.</translation>
    </message>
    <message>
        <location line="+225"/>
        <source>Delete the local file as well</source>
        <translation>Eliminar también el archivo local</translation>
    </message>
    <message>
        <location filename="../../studio/main.cpp" line="+97"/>
        <source>Tarvio Veloment is already running.</source>
        <translation>Tarvio Veloment ya se está ejecutando.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use its window, or quit it before you start the program again.</source>
        <translation>Use su ventana, o ciérrelo antes de volver a iniciar el programa.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tarvio Veloment cannot take its lock file %1 (%2).</source>
        <translation>Tarvio Veloment no puede tomar su archivo de bloqueo %1 (%2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file may belong to another user. Remove it, then start the program again.</source>
        <translation>Es posible que el archivo pertenezca a otro usuario. Elimínelo y vuelva a iniciar el programa.</translation>
    </message>
</context>
<context>
    <name>shared</name>
    <message>
        <location filename="SharedTexts.js" line="+8"/>
        <source>Video Converter</source>
        <translation>Convertir vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Compress</source>
        <translation>Comprimir vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge</source>
        <translation>Fusionar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Converter</source>
        <translation>Convertir audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Extractor</source>
        <translation>Extraer audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF Maker</source>
        <translation>Crear GIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtitle Generator</source>
        <translation>Crear subtítulos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vocal Remover</source>
        <translation>Eliminar voz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noise Remover</source>
        <translation>Eliminar ruido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Downloader</source>
        <translation>Descargar vídeos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Subtitle Generator</source>
        <translation>Generador automático de subtítulos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technical Support</source>
        <translation>Soporte técnico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Online Help</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add File</source>
        <translation>Añadir archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Operación en curso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation Is in Progress</source>
        <translation>Operación en curso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The current task will be cancelled if you exit. Do you want to exit?</source>
        <translation>La tarea actual se cancelará si sale. ¿Desea salir?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program Error</source>
        <translation>Error del programa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program error. Please restart this program.</source>
        <oldsource>Program error, Please Restart this program.</oldsource>
        <translation>Error del programa. Reinicie el programa.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Tips</source>
        <translation>Aviso de error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An error occurred. Please try again later.</source>
        <oldsource>An error occurred, Please try again later.</oldsource>
        <translation>Se ha producido un error. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete File</source>
        <translation>Eliminar archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to delete this file because it is in use.</source>
        <translation>No se puede eliminar este archivo porque está en uso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename File</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The name you entered already exists. Please use a different name.</source>
        <translation>El nombre introducido ya existe. Utilice otro nombre.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Playback Error</source>
        <translation>Error de reproducción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete the selected file?</source>
        <translation>¿Seguro que desea eliminar el archivo seleccionado?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete all the files?</source>
        <translation>¿Seguro que desea eliminar todos los archivos?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the local file as well</source>
        <translation>Eliminar también el archivo local</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video/Audio Processing Master</source>
        <translation>Experto en procesamiento de vídeo y audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version: %1</source>
        <oldsource>Version:</oldsource>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking for a new version, please wait...</source>
        <translation>Buscando una nueva versión, espere...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update Now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are using the latest version.</source>
        <translation>Está usando la versión más reciente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More Options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recently</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video</source>
        <translation>Vídeo</translation>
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
        <translation>Vídeo web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same as source</source>
        <translation>Igual que el origen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smart Fit</source>
        <translation>Automático</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder</source>
        <translation>Codificador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame Rate</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitrate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample Rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media Info</source>
        <translation>Información multimedia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic Info</source>
        <translation>Información básica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exporting...</source>
        <translation>Exportando...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI analyzing...</source>
        <translation>Analizando con IA...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Translating...</source>
        <translation>Traduciendo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Files</source>
        <translation>Elegir archivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose File</source>
        <translation>Elegir archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert All</source>
        <translation>Convertir todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge Files</source>
        <translation>Fusionar archivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract All</source>
        <translation>Extraer todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Merging</source>
        <translation>Fusionar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract</source>
        <translation>Extraer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converting</source>
        <translation>Conversión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting</source>
        <translation>Extracción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merging</source>
        <translation>Fusión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High (Recommended)</source>
        <translation>Alta (recomendada)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variable Bitrate (VBR)</source>
        <translation>Tasa de bits variable (VBR)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Constant Bitrate (CBR)</source>
        <translation>Tasa de bits constante (CBR)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
</TS>
