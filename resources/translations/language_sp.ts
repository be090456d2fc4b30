<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Tipo de documento</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamaño de archivo</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Creación del archivo</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Modificación del archivo</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Tamaño de imagen</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Tiempo de exposición</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Número f</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Distancia focal</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animación</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
</context>
<context>
    <name>IQAnimationBound</name>
    <message numerus="yes">
        <source>The animation is too large to convert: %Ln frames of %1 x %2 pixels. At most %3 megapixels can be converted for all frames together.</source>
        <translation>
            <numerusform>La animación es demasiado grande para convertirla: %Ln fotograma de %1 x %2 píxeles. Como máximo se pueden convertir %3 megapíxeles para todos los fotogramas juntos.</numerusform>
            <numerusform>La animación es demasiado grande para convertirla: %Ln fotogramas de %1 x %2 píxeles. Como máximo se pueden convertir %3 megapíxeles para todos los fotogramas juntos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBatchConversion</name>
    <message>
        <source>Batch conversion stopped. Files written before the stop: %1.</source>
        <translation>Conversión por lotes detenida. Archivos escritos antes de la detención: %1.</translation>
    </message>
    <message>
        <source>Batch conversion finished. Converted: %1 of %2. Files written: %3.</source>
        <translation>Conversión por lotes terminada. Convertidos: %1 de %2. Archivos escritos: %3.</translation>
    </message>
    <message>
        <source>%1 holds only the frames written before the stop.</source>
        <translation>%1 solo contiene los fotogramas escritos antes de la detención.</translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>No convertidos:</translation>
    </message>
    <message>
        <source>Not converted, or converted from damaged files:</source>
        <translation>No convertidos, o convertidos a partir de archivos dañados:</translation>
    </message>
    <message>
        <source>Converted from damaged files:</source>
        <translation>Convertidos a partir de archivos dañados:</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Compression:</source>
        <translation>Compresión:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Conversión por lotes</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Salida:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>Sobrescribir archivos existentes</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Tipo de imagen</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Tamaño de imagen</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>La carpeta seleccionada no existe.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>La carpeta seleccionada no tiene permisos de escritura.</translation>
    </message>
    <message>
        <source>not converted: %1</source>
        <translation>no se convertirá: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 … %2 (%n files)</source>
        <translation>
            <numerusform>%1 … %2 (%n archivo)</numerusform>
            <numerusform>%1 … %2 (%n archivos)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Girar y voltear</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Marca de agua de texto</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Marca de agua de imagen</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Borde</translation>
    </message>
</context>
<context>
    <name>IQBatchRenameDialog</name>
    <message>
        <source>Option:</source>
        <translation>Opción:</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>Renombrar directamente.</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>Renombrar y copiar a una carpeta.</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Cambio de nombre por lotes</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Prefijo:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Sufijo:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Nombre nuevo:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Nombre original</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Empezar en:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nombre nuevo</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>La carpeta seleccionada no existe.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>La carpeta seleccionada no tiene permisos de escritura.</translation>
    </message>
    <message>
        <source>A file of this name already exists; the next free name is used.</source>
        <translation>Ya existe un archivo con este nombre; se usará el siguiente nombre libre.</translation>
    </message>
</context>
<context>
    <name>IQBatchSourceCheck</name>
    <message>
        <source>The new name, prefix or suffix holds a folder separator.</source>
        <translation>El nuevo nombre, el prefijo o el sufijo contiene un separador de carpetas.</translation>
    </message>
    <message>
        <source>The file cannot be read as an image.</source>
        <translation>El archivo no se puede leer como imagen.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln frames; at most %1 are written as separate pictures. Convert it to GIF or VovU to keep it as an animation.</source>
        <translation>
            <numerusform>El archivo contiene %Ln fotograma; como máximo se escriben %1 como imágenes separadas. Conviértalo a GIF o VovU para conservarlo como animación.</numerusform>
            <numerusform>El archivo contiene %Ln fotogramas; como máximo se escriben %1 como imágenes separadas. Conviértalo a GIF o VovU para conservarlo como animación.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBorderFrame</name>
    <message>
        <source>IDS_BORDER_WIDTH</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacidad:</translation>
    </message>
</context>
<context>
    <name>IQChildReader</name>
    <message numerus="yes">
        <source>The file could not be read within %n seconds.</source>
        <translation>
            <numerusform>No se pudo leer el archivo en %n segundo.</numerusform>
            <numerusform>No se pudo leer el archivo en %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file needs more than %1 MB to be read.</source>
        <translation>El archivo necesita más de %1 MB para leerse.</translation>
    </message>
    <message>
        <source>The reader failed on this file.</source>
        <translation>El lector falló con este archivo.</translation>
    </message>
    <message>
        <source>The reader for this kind of file could not be started.</source>
        <translation>No se pudo iniciar el lector para este tipo de archivo.</translation>
    </message>
</context>
<context>
    <name>IQConvertThread</name>
    <message>
        <source>No output folder is chosen.</source>
        <translation>No se ha elegido una carpeta de salida.</translation>
    </message>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>La lectura de la imagen necesita más de %1 MB de memoria.</translation>
    </message>
    <message>
        <source>This format is not written in a batch.</source>
        <translation>Este formato no se escribe en el procesamiento por lotes.</translation>
    </message>
    <message>
        <source>The converted file cannot be written.</source>
        <translation>El archivo convertido no se puede escribir.</translation>
    </message>
    <message>
        <source>The converted file cannot be written: %1</source>
        <translation>No se puede escribir el archivo convertido: %1</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>Un GIF necesita al menos 16 píxeles por lado.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 frames cannot be read and are left out.</source>
        <translation>
            <numerusform>%n de %1 fotogramas no se puede leer y se ha omitido.</numerusform>
            <numerusform>%n de %1 fotogramas no se pueden leer y se han omitido.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQCropDialog</name>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
</context>
<context>
    <name>IQDecodeDamage</name>
    <message>
        <source>The file is damaged: part of the picture is missing.</source>
        <translation>El archivo está dañado: falta una parte de la imagen.</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>No se puede abrir el archivo actual. Está dañado o no es compatible.</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Conversión por lotes</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Compositor de iconos</translation>
    </message>
    <message>
        <source>AI Super Resolution</source>
        <translation>Superresolución con IA</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>Mantén pulsado para ver la imagen original.</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Are you sure you want to remove it? (The original file will be retained.)</source>
        <translation>¿Seguro que quieres quitarlo? (El archivo original se conservará.)</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>No se pudo exportar el archivo.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>El ancho y el alto de la imagen no son iguales. Cambia su tamaño y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Compression:</source>
        <translation>Compresión:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>Opción:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>Exportar el fotograma actual</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>Exportar todos los fotogramas</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>Exportar animación</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Salida:</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>Aplicar la configuración de conversión</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>La carpeta seleccionada no existe.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>La carpeta seleccionada no tiene permisos de escritura.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ya existe. ¿Quieres reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>IQExportJob</name>
    <message>
        <source>Files written: %1.</source>
        <translation>Archivos escritos: %1.</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>Exportación terminada.</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>No se pudo escribir el archivo: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>IQFileCost</name>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>La lectura de la imagen necesita más de %1 MB de memoria.</translation>
    </message>
    <message>
        <source>The image holds far more picture data than its size needs, so it is not read.</source>
        <translation>La imagen contiene muchos más datos de imagen de los que necesita su tamaño, por lo que no se lee.</translation>
    </message>
    <message numerus="yes">
        <source>The JPEG file is made of more than %n scans, far more than a picture needs, so it is not read.</source>
        <translation>
            <numerusform>El archivo JPEG consta de más de %n barrido, muchos más de los que necesita una imagen, por lo que no se lee.</numerusform>
            <numerusform>El archivo JPEG consta de más de %n barridos, muchos más de los que necesita una imagen, por lo que no se lee.</numerusform>
        </translation>
    </message>
    <message>
        <source>The compressed SVG file unpacks to more than %1 MB, so it is not read.</source>
        <translation>El archivo SVG comprimido se descomprime en más de %1 MB, por lo que no se lee.</translation>
    </message>
    <message>
        <source>The MNG file draws more than %1 megapixels without a pause (its pictures and loops together), so it is not read.</source>
        <translation>El archivo MNG dibuja más de %1 megapíxeles sin pausa (sus imágenes y bucles juntos), por lo que no se lee.</translation>
    </message>
    <message numerus="yes">
        <source>The ICNS file is made of more than %n blocks, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>El archivo ICNS consta de más de %n bloque, muchos más de los que necesita un icono, por lo que no se lee.</numerusform>
            <numerusform>El archivo ICNS consta de más de %n bloques, muchos más de los que necesita un icono, por lo que no se lee.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The ICO file lists more than %n pictures, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>El archivo ICO enumera más de %n imagen, muchas más de las que necesita un icono, por lo que no se lee.</numerusform>
            <numerusform>El archivo ICO enumera más de %n imágenes, muchas más de las que necesita un icono, por lo que no se lee.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A page of the TIFF file is made of JPEG strips or tiles that together have more scans than the %n a picture of its size may have, so it is not read.</source>
        <translation>
            <numerusform>Una página del archivo TIFF está hecha de franjas o mosaicos JPEG que juntos tienen más pasadas de las que puede tener una imagen de su tamaño (como máximo %n), por lo que no se lee.</numerusform>
            <numerusform>Una página del archivo TIFF está hecha de franjas o mosaicos JPEG que juntos tienen más pasadas de las que puede tener una imagen de su tamaño (como máximo %n), por lo que no se lee.</numerusform>
        </translation>
    </message>
    <message>
        <source>The image&apos;s texts, colour profiles and camera data come to at least %1 MB as they are read, more than the %2 MB a picture may carry, so it is not read.</source>
        <translation>Los textos, perfiles de color y datos de cámara de la imagen suman al menos %1 MB al leerse, más de los %2 MB que puede llevar una imagen, por lo que no se lee.</translation>
    </message>
    <message>
        <source>The TIFF file is cut into %1 strips or tiles, far more than a picture of its size needs, so it is not read.</source>
        <translation>El archivo TIFF está dividido en %1 franjas o mosaicos, muchos más de los que necesita una imagen de su tamaño, por lo que no se lee.</translation>
    </message>
    <message>
        <source>One of the image&apos;s texts or camera data is larger than the %1 MB a reader takes in one piece, so it is not read.</source>
        <translation>Uno de los textos o los datos de cámara de la imagen superan los %1 MB que un lector acepta de una sola vez, por lo que no se lee.</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>Include icon size:</source>
        <translation>Incluir tamaños de icono:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>Puede que la calidad sea baja.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Compositor de iconos</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Guardar icono</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>No se pudo guardar.</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
</context>
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Cambio de nombre por lotes</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Convertir las imágenes seleccionadas</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Convertir todas las imágenes</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>%n Photo(s)</source>
        <translation>
            <numerusform>%n foto</numerusform>
            <numerusform>%n fotos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is still hidden as %2</source>
        <translation>%1 sigue oculto como %2</translation>
    </message>
    <message>
        <source>The record is kept as %1.</source>
        <translation>El registro se conserva como %1.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was set aside unread, as it does not describe a rename this program made.</source>
        <translation>El registro de un cambio de nombre interrumpido se ha apartado sin leerlo, porque no describe un cambio de nombre hecho por este programa.</translation>
    </message>
    <message>
        <source>No file was renamed: the plan that lets a rename cut short be finished or undone could not be saved in %1 (%2).</source>
        <translation>No se ha cambiado el nombre de ningún archivo: el plan que permite completar o deshacer un cambio de nombre interrumpido no se pudo guardar en %1 (%2).</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been finished: %n file(s) were given their new names.</source>
        <translation>
            <numerusform>Se ha completado un cambio de nombre interrumpido: %n archivo ha recibido su nuevo nombre.</numerusform>
            <numerusform>Se ha completado un cambio de nombre interrumpido: %n archivos han recibido sus nuevos nombres.</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short after every file had its new name, so no file had to move.</source>
        <translation>Un cambio de nombre se interrumpió cuando cada archivo ya tenía su nuevo nombre, así que ningún archivo tuvo que moverse.</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been undone: %n file(s) were given their old names back.</source>
        <translation>
            <numerusform>Se ha deshecho un cambio de nombre interrumpido: %n archivo ha recuperado su nombre anterior.</numerusform>
            <numerusform>Se ha deshecho un cambio de nombre interrumpido: %n archivos han recuperado sus nombres anteriores.</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short before any file had moved, so no file had to move.</source>
        <translation>Un cambio de nombre se interrumpió antes de que se moviera ningún archivo, así que ningún archivo tuvo que moverse.</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message numerus="yes">
        <source>%n renames were cut short.</source>
        <translation>
            <numerusform>Se interrumpió %n cambio de nombre.</numerusform>
            <numerusform>Se interrumpieron %n cambios de nombre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their new names.</source>
        <translation>
            <numerusform>%n archivo recibió su nombre nuevo.</numerusform>
            <numerusform>%n archivos recibieron sus nombres nuevos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their old names back.</source>
        <translation>
            <numerusform>%n archivo recuperó su nombre anterior.</numerusform>
            <numerusform>%n archivos recuperaron sus nombres anteriores.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) were set aside unread, as they do not describe a rename this program made.</source>
        <translation>
            <numerusform>Se apartó sin leer %n registro, porque no describe un cambio de nombre hecho por este programa.</numerusform>
            <numerusform>Se apartaron sin leer %n registros, porque no describen un cambio de nombre hecho por este programa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be renamed.</source>
        <translation>
            <numerusform>No se ha podido cambiar el nombre de %n archivo.</numerusform>
            <numerusform>No se ha podido cambiar el nombre de %n archivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them stay under a hidden name until the next start or rename tries again to put them back.</source>
        <translation>
            <numerusform>%n de ellos queda con un nombre oculto hasta que el próximo inicio o cambio de nombre intente devolverlo a su sitio.</numerusform>
            <numerusform>%n de ellos quedan con un nombre oculto hasta que el próximo inicio o cambio de nombre intente devolverlos a su sitio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) named in a record set aside stay under a hidden name; the details say where.</source>
        <translation>
            <numerusform>%n archivo citado en un registro apartado queda con un nombre oculto; los detalles indican dónde.</numerusform>
            <numerusform>%n archivos citados en un registro apartado quedan con un nombre oculto; los detalles indican dónde.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as they were no longer there: another program moved or deleted them.</source>
        <translation>
            <numerusform>No se ha cambiado el nombre de %n archivo porque ya no estaba: otro programa lo ha movido o eliminado.</numerusform>
            <numerusform>No se ha cambiado el nombre de %n archivos porque ya no estaban: otro programa los ha movido o eliminado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their new name would be longer than the file system allows.</source>
        <translation>
            <numerusform>No se ha cambiado el nombre de %n archivo porque el nombre nuevo sería más largo de lo que permite el sistema de archivos.</numerusform>
            <numerusform>No se ha cambiado el nombre de %n archivos porque el nombre nuevo sería más largo de lo que permite el sistema de archivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as another file took their new name meanwhile.</source>
        <translation>
            <numerusform>No se ha cambiado el nombre de %n archivo porque entretanto otro archivo ha tomado su nombre nuevo.</numerusform>
            <numerusform>No se ha cambiado el nombre de %n archivos porque entretanto otros archivos han tomado sus nombres nuevos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as you have no rights to change their folder.</source>
        <translation>
            <numerusform>No se ha cambiado el nombre de %n archivo porque no tiene permiso para modificar su carpeta.</numerusform>
            <numerusform>No se ha cambiado el nombre de %n archivos porque no tiene permiso para modificar su carpeta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their folder is read-only.</source>
        <translation>
            <numerusform>No se ha cambiado el nombre de %n archivo porque su carpeta es de solo lectura.</numerusform>
            <numerusform>No se ha cambiado el nombre de %n archivos porque su carpeta es de solo lectura.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk is full.</source>
        <translation>
            <numerusform>No se ha cambiado el nombre de %n archivo porque el disco está lleno.</numerusform>
            <numerusform>No se ha cambiado el nombre de %n archivos porque el disco está lleno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk could not be read or written.</source>
        <translation>
            <numerusform>No se ha cambiado el nombre de %n archivo porque no se ha podido leer o escribir el disco.</numerusform>
            <numerusform>No se ha cambiado el nombre de %n archivos porque no se ha podido leer o escribir el disco.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: %1.</source>
        <translation>
            <numerusform>No se ha cambiado el nombre de %n archivo: %1.</numerusform>
            <numerusform>No se ha cambiado el nombre de %n archivos: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 keeps its name</source>
        <translation>%1 conserva su nombre</translation>
    </message>
    <message>
        <source>%1 is now %2</source>
        <translation>%1 ahora es %2</translation>
    </message>
    <message>
        <source>%1 was not found where it was; the next start or rename looks for it there again</source>
        <translation>%1 no se ha encontrado donde estaba; el próximo inicio o cambio de nombre lo volverá a buscar allí</translation>
    </message>
    <message>
        <source>%1 was found under none of its names</source>
        <translation>%1 no se ha encontrado con ninguno de sus nombres</translation>
    </message>
    <message>
        <source>%1 was found under none of its names; %2 may be it, saved over by another program</source>
        <translation>%1 no se ha encontrado con ninguno de sus nombres; puede que sea %2, guardado encima por otro programa</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not found where they were, as their folder is gone, moved, empty or on a disk that is not mounted. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>%n archivo no se ha encontrado donde estaba, porque su carpeta ha desaparecido, se ha movido, está vacía o está en un disco no montado. El registro se conserva, y el próximo inicio o cambio de nombre lo volverá a buscar allí; los detalles indican dónde estaba.</numerusform>
            <numerusform>%n archivos no se han encontrado donde estaban, porque su carpeta ha desaparecido, se ha movido, está vacía o está en un disco no montado. El registro se conserva, y el próximo inicio o cambio de nombre los volverá a buscar allí; los detalles indican dónde estaban.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as other files hold both their names; the next start or rename tries again.</source>
        <translation>
            <numerusform>%n archivo queda con un nombre oculto, porque otros archivos tienen sus dos nombres; el próximo inicio o cambio de nombre lo volverá a intentar.</numerusform>
            <numerusform>%n archivos quedan con un nombre oculto, porque otros archivos tienen sus dos nombres; el próximo inicio o cambio de nombre lo volverá a intentar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are out of reach: another folder or disk now stands where their folder was. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>%n archivo está fuera de alcance: otra carpeta u otro disco ocupa ahora el lugar de su carpeta. El registro se conserva y el próximo inicio o cambio de nombre volverá a buscarlo allí; los detalles indican dónde estaba.</numerusform>
            <numerusform>%n archivos están fuera de alcance: otra carpeta u otro disco ocupa ahora el lugar de su carpeta. El registro se conserva y el próximo inicio o cambio de nombre volverá a buscarlos allí; los detalles indican dónde estaban.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as their disk is read-only; the next start or rename tries again.</source>
        <translation>
            <numerusform>%n archivo sigue con un nombre oculto porque su disco es de solo lectura; el próximo inicio o cambio de nombre lo intentará de nuevo.</numerusform>
            <numerusform>%n archivos siguen con un nombre oculto porque su disco es de solo lectura; el próximo inicio o cambio de nombre lo intentará de nuevo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were found under none of their names: another program moved or deleted them; the details name them.</source>
        <translation>
            <numerusform>%n archivo no se ha encontrado con ninguno de sus nombres: otro programa lo ha movido o eliminado; los detalles lo citan.</numerusform>
            <numerusform>%n archivos no se han encontrado con ninguno de sus nombres: otro programa los ha movido o eliminado; los detalles los citan.</numerusform>
        </translation>
    </message>
    <message>
        <source>If their folder was deleted for good, Stop Looking sets the record aside.</source>
        <translation>Si su carpeta se ha eliminado para siempre, «Dejar de buscar» aparta el registro.</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was damaged and was read as far as it could be; the files it had hidden were looked for by their hidden names.</source>
        <translation>El registro de un cambio de nombre interrumpido estaba dañado y se ha leído hasta donde ha sido posible; los archivos que había ocultado se han buscado por sus nombres ocultos.</translation>
    </message>
    <message>
        <source>A rename that was cut short could not be put right yet.</source>
        <translation>Un cambio de nombre interrumpido aún no se ha podido arreglar.</translation>
    </message>
    <message>
        <source>A rename that was cut short could be neither finished nor undone.</source>
        <translation>Un cambio de nombre interrumpido no se ha podido completar ni deshacer.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were moved; the details say where.</source>
        <translation>
            <numerusform>Se ha movido %n archivo; los detalles indican adónde.</numerusform>
            <numerusform>Se han movido %n archivos; los detalles indican adónde.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) now have their new names and the others their old ones, as other files hold names the rest need; the details name each.</source>
        <translation>
            <numerusform>%n archivo tiene ahora su nombre nuevo y los demás el antiguo, porque otros archivos tienen nombres que necesita el resto; los detalles los citan uno a uno.</numerusform>
            <numerusform>%n archivos tienen ahora su nombre nuevo y los demás el antiguo, porque otros archivos tienen nombres que necesita el resto; los detalles los citan uno a uno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of them were damaged and were read as far as they could be.</source>
        <translation>
            <numerusform>%n de los registros estaba dañado y se ha leído hasta donde ha sido posible.</numerusform>
            <numerusform>%n de los registros estaban dañados y se han leído hasta donde ha sido posible.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: another program moved or deleted their folder, or another folder of the rename, while it ran, so the rename stopped.</source>
        <translation>
            <numerusform>No se ha cambiado el nombre de %n archivo: otro programa ha movido o eliminado su carpeta, u otra carpeta del cambio de nombre, mientras este se hacía, así que se ha detenido.</numerusform>
            <numerusform>No se ha cambiado el nombre de %n archivos: otro programa ha movido o eliminado su carpeta, u otra carpeta del cambio de nombre, mientras este se hacía, así que se ha detenido.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop Looking</source>
        <translation>Dejar de buscar</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) had their new names before it stopped.</source>
        <translation>
            <numerusform>%n archivo ya tenía su nombre nuevo antes de detenerse.</numerusform>
            <numerusform>%n archivos ya tenían su nombre nuevo antes de detenerse.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 was not found again.</source>
        <translation>No se ha vuelto a encontrar la carpeta %1.</translation>
    </message>
    <message>
        <source>The folder %1 is now %2; the files are there.</source>
        <translation>La carpeta %1 ahora es %2; los archivos están allí.</translation>
    </message>
</context>
<context>
    <name>IQImageSavingHelper</name>
    <message>
        <source>Its colour profile of %1 MB is more than a %2 file holds and was left out.</source>
        <translation>Su perfil de color de %1 MB supera lo que admite un archivo %2 y se ha omitido.</translation>
    </message>
    <message numerus="yes">
        <source>The picture is %1 x %2 pixels, too large for a %3 file: it holds at most %Ln pixels on each side.</source>
        <translation>
            <numerusform>La imagen mide %1 x %2 píxeles, demasiado grande para un archivo %3: admite como máximo %Ln píxel por lado.</numerusform>
            <numerusform>La imagen mide %1 x %2 píxeles, demasiado grande para un archivo %3: admite como máximo %Ln píxeles por lado.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQImageStampFrame</name>
    <message>
        <source>Select Stamp</source>
        <translation>Seleccionar marca de agua</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Quitar marca de agua</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Opacidad:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>del ancho de la imagen</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>del alto de la imagen</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>de la marca de agua</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Ángulo:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Arriba en el centro</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Abajo en el centro</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>IDS_X</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>IDS_Y</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>Error al abrir.</translation>
    </message>
</context>
<context>
    <name>IQLocaleTexts</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQOutputFile</name>
    <message>
        <source>The file could not be written completely.</source>
        <translation>No se pudo escribir el archivo por completo.</translation>
    </message>
    <message>
        <source>The temporary file cannot be locked: %1</source>
        <translation>No se puede bloquear el archivo temporal: %1</translation>
    </message>
</context>
<context>
    <name>IQOutputReport</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>This format cannot be written here.</source>
        <translation>Este formato no se puede escribir aquí.</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>Un GIF necesita al menos 16 píxeles por lado.</translation>
    </message>
    <message>
        <source>The converted image could not be written.</source>
        <translation>No se pudo escribir la imagen convertida.</translation>
    </message>
    <message>
        <source>... and %1 more (see the details).</source>
        <translation>... y %1 más (consulta los detalles).</translation>
    </message>
</context>
<context>
    <name>IQReadableFile</name>
    <message>
        <source>This is a folder, not an image file.</source>
        <translation>Esto es una carpeta, no un archivo de imagen.</translation>
    </message>
    <message>
        <source>This is a pipe, socket or device, not an image file.</source>
        <translation>Esto es una tubería, un socket o un dispositivo, no un archivo de imagen.</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Prefijo:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Sufijo:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Nombre nuevo:</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Empezar en:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Nombre original</translation>
    </message>
</context>
<context>
    <name>IQRenameJournal</name>
    <message>
        <source>too many files for one rename</source>
        <translation>demasiados archivos para un solo cambio de nombre</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
</context>
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>Por ancho</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>Por alto</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>píxeles/pulgada</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Ampliar imágenes pequeñas</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Porcentaje:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>IQRotateFrame</name>
    <message>
        <source>Rotate:</source>
        <translation>Girar:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Voltear:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180°</translation>
    </message>
</context>
<context>
    <name>IQTextFrame</name>
    <message>
        <source>of image width</source>
        <translation>del ancho de la imagen</translation>
    </message>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>IDS_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacidad:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>Ángulo:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Arriba en el centro</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Abajo en el centro</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>IDS_X</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>IDS_Y</source>
        <translation>Y:</translation>
    </message>
</context>
<context>
    <name>IQWebpSavingHelper</name>
    <message>
        <source>There is not enough memory to encode the VovU file.</source>
        <translation>No hay memoria suficiente para codificar el archivo VovU.</translation>
    </message>
    <message>
        <source>The VovU encoder cannot encode this picture.</source>
        <translation>El codificador VovU no puede codificar esta imagen.</translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>O</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Arrastra tus fotos aquí</translation>
    </message>
</context>
<context>
    <name>IQWorkerProgress</name>
    <message>
        <source>Stopping...</source>
        <translation>Deteniendo...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Preguntas frecuentes del producto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contactar con atención al cliente</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>El idioma se ha cambiado correctamente. Reinicia la aplicación.</translation>
    </message>
    <message>
        <source>The program could not be restarted. The new language will be used the next time you start it.</source>
        <translation>No se pudo reiniciar el programa. El nuevo idioma se usará la próxima vez que lo inicies.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Impresora:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;No se encontraron impresoras&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Orientación de la página:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Modo de color:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Ajustar a la página</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>No se pudo imprimir.</translation>
    </message>
    <message>
        <source>The PDF file could not be written.</source>
        <translation>No se pudo escribir el archivo PDF.</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Elegir la ubicación del PDF</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>IDS_SELECT_FOLDER</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>IDS_SAVE_FILE</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Seleccionar marca de agua</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Todas las imágenes</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Add Preset</source>
        <translation>Añadir preajuste</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Quitar preajuste</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Presets are unavailable: the preset database cannot be opened.</source>
        <translation>Los preajustes no están disponibles: no se puede abrir la base de datos de preajustes.</translation>
    </message>
    <message>
        <source>This preset no longer exists.</source>
        <translation>Este preajuste ya no existe.</translation>
    </message>
    <message>
        <source>This preset is damaged and cannot be loaded.</source>
        <translation>Este preajuste está dañado y no se puede cargar.</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Guardar preajuste</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Introduce el nombre del preajuste:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Introduce el nombre del preajuste.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Ya existe un preajuste con este nombre.</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>No se pudo guardar el preajuste.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>¿Quieres quitar este preajuste?</translation>
    </message>
    <message>
        <source>The preset could not be removed.</source>
        <translation>No se pudo quitar el preajuste.</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn Off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Activar</translation>
    </message>
</context>
</TS>
