<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Tipo di documento</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Creazione file</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Modifica file</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Dimensioni immagine</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Tempo di esposizione</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Apertura</translation>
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
        <translation>Lunghezza focale</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animazione</translation>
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
            <numerusform>L&apos;animazione è troppo grande per essere convertita: %Ln fotogramma di %1 x %2 pixel. Per tutti i fotogrammi insieme si possono convertire al massimo %3 megapixel.</numerusform>
            <numerusform>L&apos;animazione è troppo grande per essere convertita: %Ln fotogrammi di %1 x %2 pixel. Per tutti i fotogrammi insieme si possono convertire al massimo %3 megapixel.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBatchConversion</name>
    <message>
        <source>Batch conversion stopped. Files written before the stop: %1.</source>
        <translation>Conversione in blocco interrotta. File scritti prima dell&apos;interruzione: %1.</translation>
    </message>
    <message>
        <source>Batch conversion finished. Converted: %1 of %2. Files written: %3.</source>
        <translation>Conversione in blocco completata. Convertiti: %1 di %2. File scritti: %3.</translation>
    </message>
    <message>
        <source>%1 holds only the frames written before the stop.</source>
        <translation>%1 contiene solo i fotogrammi scritti prima dell&apos;interruzione.</translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>Non convertiti:</translation>
    </message>
    <message>
        <source>Not converted, or converted from damaged files:</source>
        <translation>Non convertiti, o convertiti da file danneggiati:</translation>
    </message>
    <message>
        <source>Converted from damaged files:</source>
        <translation>Convertiti da file danneggiati:</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Compression:</source>
        <translation>Compressione:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Conversione in blocco</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>Sovrascrivi i file esistenti</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Tipo di immagine</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Dimensioni immagine</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>La cartella selezionata non esiste.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>La cartella selezionata non ha i permessi di scrittura.</translation>
    </message>
    <message>
        <source>not converted: %1</source>
        <translation>non verrà convertito: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 … %2 (%n files)</source>
        <translation>
            <numerusform>%1 … %2 (%n file)</numerusform>
            <numerusform>%1 … %2 (%n file)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Preimpostazioni</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Ridimensiona</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Ruota e capovolgi</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Filigrana di testo</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Filigrana immagine</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Bordo</translation>
    </message>
</context>
<context>
    <name>IQBatchRenameDialog</name>
    <message>
        <source>Option:</source>
        <translation>Opzione:</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>Rinomina direttamente i file.</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>Rinomina e copia i file in una cartella.</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Rinomina in blocco</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Prefisso:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Suffisso:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Nuovo nome:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Nome originale</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Inizia da:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nuovo nome</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>La cartella selezionata non esiste.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>La cartella selezionata non ha i permessi di scrittura.</translation>
    </message>
    <message>
        <source>A file of this name already exists; the next free name is used.</source>
        <translation>Esiste già un file con questo nome; verrà usato il primo nome libero successivo.</translation>
    </message>
</context>
<context>
    <name>IQBatchSourceCheck</name>
    <message>
        <source>The new name, prefix or suffix holds a folder separator.</source>
        <translation>Il nuovo nome, il prefisso o il suffisso contiene un separatore di cartelle.</translation>
    </message>
    <message>
        <source>The file cannot be read as an image.</source>
        <translation>Il file non può essere letto come immagine.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln frames; at most %1 are written as separate pictures. Convert it to GIF or VovU to keep it as an animation.</source>
        <translation>
            <numerusform>Il file contiene %Ln fotogramma; al massimo %1 vengono scritti come immagini separate. Convertilo in GIF o VovU per mantenerlo come animazione.</numerusform>
            <numerusform>Il file contiene %Ln fotogrammi; al massimo %1 vengono scritti come immagini separate. Convertilo in GIF o VovU per mantenerlo come animazione.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBorderFrame</name>
    <message>
        <source>IDS_BORDER_WIDTH</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacità:</translation>
    </message>
</context>
<context>
    <name>IQChildReader</name>
    <message numerus="yes">
        <source>The file could not be read within %n seconds.</source>
        <translation>
            <numerusform>Non è stato possibile leggere il file entro %n secondo.</numerusform>
            <numerusform>Non è stato possibile leggere il file entro %n secondi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file needs more than %1 MB to be read.</source>
        <translation>Il file richiede più di %1 MB per essere letto.</translation>
    </message>
    <message>
        <source>The reader failed on this file.</source>
        <translation>Il lettore non è riuscito a leggere questo file.</translation>
    </message>
    <message>
        <source>The reader for this kind of file could not be started.</source>
        <translation>Non è stato possibile avviare il lettore per questo tipo di file.</translation>
    </message>
</context>
<context>
    <name>IQConvertThread</name>
    <message>
        <source>No output folder is chosen.</source>
        <translation>Non è stata scelta una cartella di destinazione.</translation>
    </message>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>Per leggere l&apos;immagine servono più di %1 MB di memoria.</translation>
    </message>
    <message>
        <source>This format is not written in a batch.</source>
        <translation>Questo formato non viene scritto nell&apos;elaborazione in blocco.</translation>
    </message>
    <message>
        <source>The converted file cannot be written.</source>
        <translation>Il file convertito non può essere scritto.</translation>
    </message>
    <message>
        <source>The converted file cannot be written: %1</source>
        <translation>Impossibile scrivere il file convertito: %1</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>Una GIF richiede almeno 16 pixel per lato.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 frames cannot be read and are left out.</source>
        <translation>
            <numerusform>%n fotogramma su %1 non può essere letto ed è stato omesso.</numerusform>
            <numerusform>%n fotogrammi su %1 non possono essere letti e sono stati omessi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQCropDialog</name>
    <message>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altezza:</translation>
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
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrato</translation>
    </message>
</context>
<context>
    <name>IQDecodeDamage</name>
    <message>
        <source>The file is damaged: part of the picture is missing.</source>
        <translation>Il file è danneggiato: manca una parte dell’immagine.</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Impossibile aprire il file corrente. È danneggiato o non supportato.</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Conversione in blocco</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Esporta PDF</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Compositore di icone</translation>
    </message>
    <message>
        <source>AI Super Resolution</source>
        <translation>Super risoluzione IA</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>Tieni premuto per mostrare l&apos;immagine originale.</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Are you sure you want to remove it? (The original file will be retained.)</source>
        <translation>Rimuoverlo? (Il file originale verrà conservato.)</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>Esportazione del file non riuscita.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>La larghezza e l&apos;altezza dell&apos;immagine non sono uguali. Ridimensionala e riprova.</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Compression:</source>
        <translation>Compressione:</translation>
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
        <translation>Esporta</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>Opzione:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>Esporta il fotogramma corrente</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>Esporta tutti i fotogrammi</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>Esporta animazione</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>Applica le impostazioni di conversione</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>La cartella selezionata non esiste.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>La cartella selezionata non ha i permessi di scrittura.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 esiste già. Vuoi sostituirlo?</translation>
    </message>
</context>
<context>
    <name>IQExportJob</name>
    <message>
        <source>Files written: %1.</source>
        <translation>File scritti: %1.</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>Esportazione completata.</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Non è stato possibile scrivere il file: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>IQFileCost</name>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>Per leggere l&apos;immagine servono più di %1 MB di memoria.</translation>
    </message>
    <message>
        <source>The image holds far more picture data than its size needs, so it is not read.</source>
        <translation>L&apos;immagine contiene molti più dati d&apos;immagine di quanti ne servano alle sue dimensioni, quindi non viene letta.</translation>
    </message>
    <message numerus="yes">
        <source>The JPEG file is made of more than %n scans, far more than a picture needs, so it is not read.</source>
        <translation>
            <numerusform>Il file JPEG è composto da più di %n scansione, molte più di quante ne servano a un&apos;immagine, quindi non viene letto.</numerusform>
            <numerusform>Il file JPEG è composto da più di %n scansioni, molte più di quante ne servano a un&apos;immagine, quindi non viene letto.</numerusform>
        </translation>
    </message>
    <message>
        <source>The compressed SVG file unpacks to more than %1 MB, so it is not read.</source>
        <translation>Il file SVG compresso si decomprime in più di %1 MB, quindi non viene letto.</translation>
    </message>
    <message>
        <source>The MNG file draws more than %1 megapixels without a pause (its pictures and loops together), so it is not read.</source>
        <translation>Il file MNG disegna più di %1 megapixel senza pause (immagini e cicli insieme), quindi non viene letto.</translation>
    </message>
    <message numerus="yes">
        <source>The ICNS file is made of more than %n blocks, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>Il file ICNS è composto da più di %n blocco, molti più di quanti ne servano a un&apos;icona, quindi non viene letto.</numerusform>
            <numerusform>Il file ICNS è composto da più di %n blocchi, molti più di quanti ne servano a un&apos;icona, quindi non viene letto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The ICO file lists more than %n pictures, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>Il file ICO elenca più di %n immagine, molte più di quante ne servano a un&apos;icona, quindi non viene letto.</numerusform>
            <numerusform>Il file ICO elenca più di %n immagini, molte più di quante ne servano a un&apos;icona, quindi non viene letto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A page of the TIFF file is made of JPEG strips or tiles that together have more scans than the %n a picture of its size may have, so it is not read.</source>
        <translation>
            <numerusform>Una pagina del file TIFF è composta da strisce o riquadri JPEG che insieme hanno più scansioni di quante ne possa avere un&apos;immagine delle sue dimensioni (al massimo %n), quindi non viene letto.</numerusform>
            <numerusform>Una pagina del file TIFF è composta da strisce o riquadri JPEG che insieme hanno più scansioni di quante ne possa avere un&apos;immagine delle sue dimensioni (al massimo %n), quindi non viene letto.</numerusform>
        </translation>
    </message>
    <message>
        <source>The image&apos;s texts, colour profiles and camera data come to at least %1 MB as they are read, more than the %2 MB a picture may carry, so it is not read.</source>
        <translation>I testi, i profili colore e i dati della fotocamera dell&apos;immagine arrivano ad almeno %1 MB quando vengono letti, più dei %2 MB che un&apos;immagine può portare, quindi non viene letta.</translation>
    </message>
    <message>
        <source>The TIFF file is cut into %1 strips or tiles, far more than a picture of its size needs, so it is not read.</source>
        <translation>Il file TIFF è diviso in %1 strisce o riquadri, molti più di quanti ne servano a un&apos;immagine di queste dimensioni, quindi non viene letto.</translation>
    </message>
    <message>
        <source>One of the image&apos;s texts or camera data is larger than the %1 MB a reader takes in one piece, so it is not read.</source>
        <translation>Uno dei testi o i dati della fotocamera dell&apos;immagine superano i %1 MB che un lettore accetta in un unico blocco, quindi non viene letta.</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>Include icon size:</source>
        <translation>Includi dimensioni icona:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>La qualità potrebbe essere bassa.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Compositore di icone</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Salva icona</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Salvataggio non riuscito.</translation>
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
        <translation>Converti</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Rinomina in blocco</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Converti le immagini selezionate</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Converti tutte le immagini</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message numerus="yes">
        <source>%n Photo(s)</source>
        <translation>
            <numerusform>%n foto</numerusform>
            <numerusform>%n foto</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is still hidden as %2</source>
        <translation>%1 è ancora nascosto come %2</translation>
    </message>
    <message>
        <source>The record is kept as %1.</source>
        <translation>La registrazione è conservata come %1.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was set aside unread, as it does not describe a rename this program made.</source>
        <translation>La registrazione di una rinomina interrotta è stata messa da parte senza leggerla, perché non descrive una rinomina fatta da questo programma.</translation>
    </message>
    <message>
        <source>No file was renamed: the plan that lets a rename cut short be finished or undone could not be saved in %1 (%2).</source>
        <translation>Nessun file è stato rinominato: il piano che permette di completare o annullare una rinomina interrotta non è stato salvato in %1 (%2).</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been finished: %n file(s) were given their new names.</source>
        <translation>
            <numerusform>Una rinomina interrotta è stata completata: %n file ha ricevuto il suo nuovo nome.</numerusform>
            <numerusform>Una rinomina interrotta è stata completata: %n file hanno ricevuto i loro nuovi nomi.</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short after every file had its new name, so no file had to move.</source>
        <translation>Una rinomina è stata interrotta quando ogni file aveva già il suo nuovo nome, quindi nessun file ha dovuto essere spostato.</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been undone: %n file(s) were given their old names back.</source>
        <translation>
            <numerusform>Una rinomina interrotta è stata annullata: %n file ha riavuto il suo vecchio nome.</numerusform>
            <numerusform>Una rinomina interrotta è stata annullata: %n file hanno riavuto i loro vecchi nomi.</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short before any file had moved, so no file had to move.</source>
        <translation>Una rinomina è stata interrotta prima che un file fosse spostato, quindi nessun file ha dovuto essere spostato.</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message numerus="yes">
        <source>%n renames were cut short.</source>
        <translation>
            <numerusform>%n rinomina è stata interrotta.</numerusform>
            <numerusform>%n rinomine sono state interrotte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their new names.</source>
        <translation>
            <numerusform>%n file ha ricevuto il nuovo nome.</numerusform>
            <numerusform>%n file hanno ricevuto i nuovi nomi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their old names back.</source>
        <translation>
            <numerusform>%n file ha riavuto il nome di prima.</numerusform>
            <numerusform>%n file hanno riavuto i nomi di prima.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) were set aside unread, as they do not describe a rename this program made.</source>
        <translation>
            <numerusform>%n registrazione è stata messa da parte senza leggerla, perché non descrive una rinomina fatta da questo programma.</numerusform>
            <numerusform>%n registrazioni sono state messe da parte senza leggerle, perché non descrivono una rinomina fatta da questo programma.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be renamed.</source>
        <translation>
            <numerusform>%n file non ha potuto essere rinominato.</numerusform>
            <numerusform>%n file non hanno potuto essere rinominati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them stay under a hidden name until the next start or rename tries again to put them back.</source>
        <translation>
            <numerusform>%n di essi resta con un nome nascosto finché il prossimo avvio o la prossima rinomina non riprova a rimetterlo a posto.</numerusform>
            <numerusform>%n di essi restano con un nome nascosto finché il prossimo avvio o la prossima rinomina non riprova a rimetterli a posto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) named in a record set aside stay under a hidden name; the details say where.</source>
        <translation>
            <numerusform>%n file citato in una registrazione messa da parte resta con un nome nascosto; i dettagli dicono dove.</numerusform>
            <numerusform>%n file citati in una registrazione messa da parte restano con un nome nascosto; i dettagli dicono dove.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as they were no longer there: another program moved or deleted them.</source>
        <translation>
            <numerusform>%n file non è stato rinominato perché non c&apos;era più: un altro programma l&apos;ha spostato o eliminato.</numerusform>
            <numerusform>%n file non sono stati rinominati perché non c&apos;erano più: un altro programma li ha spostati o eliminati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their new name would be longer than the file system allows.</source>
        <translation>
            <numerusform>%n file non è stato rinominato perché il nuovo nome sarebbe più lungo di quanto consente il file system.</numerusform>
            <numerusform>%n file non sono stati rinominati perché il nuovo nome sarebbe più lungo di quanto consente il file system.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as another file took their new name meanwhile.</source>
        <translation>
            <numerusform>%n file non è stato rinominato perché nel frattempo un altro file ha preso il suo nuovo nome.</numerusform>
            <numerusform>%n file non sono stati rinominati perché nel frattempo altri file hanno preso i loro nuovi nomi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as you have no rights to change their folder.</source>
        <translation>
            <numerusform>%n file non è stato rinominato perché mancano i permessi per modificarne la cartella.</numerusform>
            <numerusform>%n file non sono stati rinominati perché mancano i permessi per modificarne la cartella.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their folder is read-only.</source>
        <translation>
            <numerusform>%n file non è stato rinominato perché la sua cartella è di sola lettura.</numerusform>
            <numerusform>%n file non sono stati rinominati perché la loro cartella è di sola lettura.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk is full.</source>
        <translation>
            <numerusform>%n file non è stato rinominato perché il disco è pieno.</numerusform>
            <numerusform>%n file non sono stati rinominati perché il disco è pieno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk could not be read or written.</source>
        <translation>
            <numerusform>%n file non è stato rinominato perché non è stato possibile leggere o scrivere il disco.</numerusform>
            <numerusform>%n file non sono stati rinominati perché non è stato possibile leggere o scrivere il disco.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: %1.</source>
        <translation>
            <numerusform>%n file non è stato rinominato: %1.</numerusform>
            <numerusform>%n file non sono stati rinominati: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 keeps its name</source>
        <translation>%1 mantiene il suo nome</translation>
    </message>
    <message>
        <source>%1 is now %2</source>
        <translation>%1 ora è %2</translation>
    </message>
    <message>
        <source>%1 was not found where it was; the next start or rename looks for it there again</source>
        <translation>%1 non è stato trovato dov&apos;era; il prossimo avvio o la prossima rinomina lo cercherà di nuovo lì</translation>
    </message>
    <message>
        <source>%1 was found under none of its names</source>
        <translation>%1 non è stato trovato con nessuno dei suoi nomi</translation>
    </message>
    <message>
        <source>%1 was found under none of its names; %2 may be it, saved over by another program</source>
        <translation>%1 non è stato trovato con nessuno dei suoi nomi; potrebbe essere %2, salvato sopra da un altro programma</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not found where they were, as their folder is gone, moved, empty or on a disk that is not mounted. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>%n file non è stato trovato dov&apos;era, perché la sua cartella non c&apos;è più, è stata spostata, è vuota o si trova su un disco non montato. La registrazione viene conservata, e il prossimo avvio o la prossima rinomina lo cercherà di nuovo lì; i dettagli dicono dov&apos;era.</numerusform>
            <numerusform>%n file non sono stati trovati dov&apos;erano, perché la loro cartella non c&apos;è più, è stata spostata, è vuota o si trova su un disco non montato. La registrazione viene conservata, e il prossimo avvio o la prossima rinomina li cercherà di nuovo lì; i dettagli dicono dov&apos;erano.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as other files hold both their names; the next start or rename tries again.</source>
        <translation>
            <numerusform>%n file resta con un nome nascosto, perché altri file hanno entrambi i suoi nomi; il prossimo avvio o la prossima rinomina riproverà.</numerusform>
            <numerusform>%n file restano con un nome nascosto, perché altri file hanno entrambi i loro nomi; il prossimo avvio o la prossima rinomina riproverà.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are out of reach: another folder or disk now stands where their folder was. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>%n file è fuori portata: un'altra cartella o un altro disco si trova ora al posto della sua cartella. Il registro viene conservato e il prossimo avvio o rinomina lo cercherà di nuovo lì; i dettagli indicano dove si trovava.</numerusform>
            <numerusform>%n file sono fuori portata: un'altra cartella o un altro disco si trova ora al posto della loro cartella. Il registro viene conservato e il prossimo avvio o rinomina li cercherà di nuovo lì; i dettagli indicano dove si trovavano.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as their disk is read-only; the next start or rename tries again.</source>
        <translation>
            <numerusform>%n file resta con un nome nascosto perché il suo disco è di sola lettura; il prossimo avvio o rinomina riproverà.</numerusform>
            <numerusform>%n file restano con un nome nascosto perché il loro disco è di sola lettura; il prossimo avvio o rinomina riproverà.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were found under none of their names: another program moved or deleted them; the details name them.</source>
        <translation>
            <numerusform>%n file non è stato trovato con nessuno dei suoi nomi: un altro programma l&apos;ha spostato o eliminato; i dettagli lo citano.</numerusform>
            <numerusform>%n file non sono stati trovati con nessuno dei loro nomi: un altro programma li ha spostati o eliminati; i dettagli li citano.</numerusform>
        </translation>
    </message>
    <message>
        <source>If their folder was deleted for good, Stop Looking sets the record aside.</source>
        <translation>Se la loro cartella è stata eliminata per sempre, «Smetti di cercare» mette da parte la registrazione.</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was damaged and was read as far as it could be; the files it had hidden were looked for by their hidden names.</source>
        <translation>La registrazione di una rinomina interrotta era danneggiata ed è stata letta fin dove possibile; i file che aveva nascosto sono stati cercati in base ai loro nomi nascosti.</translation>
    </message>
    <message>
        <source>A rename that was cut short could not be put right yet.</source>
        <translation>Una rinomina interrotta non ha ancora potuto essere sistemata.</translation>
    </message>
    <message>
        <source>A rename that was cut short could be neither finished nor undone.</source>
        <translation>Una rinomina interrotta non ha potuto essere né completata né annullata.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were moved; the details say where.</source>
        <translation>
            <numerusform>%n file è stato spostato; i dettagli dicono dove.</numerusform>
            <numerusform>%n file sono stati spostati; i dettagli dicono dove.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) now have their new names and the others their old ones, as other files hold names the rest need; the details name each.</source>
        <translation>
            <numerusform>%n file ha ora il suo nuovo nome e gli altri quello vecchio, perché altri file hanno nomi che servono ai restanti; i dettagli li citano uno per uno.</numerusform>
            <numerusform>%n file hanno ora il loro nuovo nome e gli altri quello vecchio, perché altri file hanno nomi che servono ai restanti; i dettagli li citano uno per uno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of them were damaged and were read as far as they could be.</source>
        <translation>
            <numerusform>%n delle registrazioni era danneggiata ed è stata letta fin dove possibile.</numerusform>
            <numerusform>%n delle registrazioni erano danneggiate e sono state lette fin dove possibile.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: another program moved or deleted their folder, or another folder of the rename, while it ran, so the rename stopped.</source>
        <translation>
            <numerusform>%n file non è stato rinominato: un altro programma ha spostato o eliminato la sua cartella, o un&apos;altra cartella della rinomina, mentre questa era in corso, quindi la rinomina si è fermata.</numerusform>
            <numerusform>%n file non sono stati rinominati: un altro programma ha spostato o eliminato la loro cartella, o un&apos;altra cartella della rinomina, mentre questa era in corso, quindi la rinomina si è fermata.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop Looking</source>
        <translation>Smetti di cercare</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) had their new names before it stopped.</source>
        <translation>
            <numerusform>%n file aveva già il nuovo nome prima dell&apos;arresto.</numerusform>
            <numerusform>%n file avevano già il nuovo nome prima dell&apos;arresto.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 was not found again.</source>
        <translation>La cartella %1 non è stata ritrovata.</translation>
    </message>
    <message>
        <source>The folder %1 is now %2; the files are there.</source>
        <translation>La cartella %1 ora è %2; i file sono lì.</translation>
    </message>
</context>
<context>
    <name>IQImageSavingHelper</name>
    <message>
        <source>Its colour profile of %1 MB is more than a %2 file holds and was left out.</source>
        <translation>Il profilo colore di %1 MB supera quanto può contenere un file %2 ed è stato omesso.</translation>
    </message>
    <message numerus="yes">
        <source>The picture is %1 x %2 pixels, too large for a %3 file: it holds at most %Ln pixels on each side.</source>
        <translation>
            <numerusform>L&apos;immagine è di %1 x %2 pixel, troppo grande per un file %3: può contenere al massimo %Ln pixel per lato.</numerusform>
            <numerusform>L&apos;immagine è di %1 x %2 pixel, troppo grande per un file %3: può contenere al massimo %Ln pixel per lato.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQImageStampFrame</name>
    <message>
        <source>Select Stamp</source>
        <translation>Seleziona filigrana</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Rimuovi filigrana</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Opacità:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Scala:</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>della larghezza dell&apos;immagine</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>dell&apos;altezza dell&apos;immagine</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>della filigrana</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Angolo:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Posizione:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>In alto al centro</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>In basso al centro</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Personalizzata</translation>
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
        <translation>Apertura non riuscita.</translation>
    </message>
</context>
<context>
    <name>IQLocaleTexts</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQOutputFile</name>
    <message>
        <source>The file could not be written completely.</source>
        <translation>Non è stato possibile scrivere il file per intero.</translation>
    </message>
    <message>
        <source>The temporary file cannot be locked: %1</source>
        <translation>Impossibile bloccare il file temporaneo: %1</translation>
    </message>
</context>
<context>
    <name>IQOutputReport</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>This format cannot be written here.</source>
        <translation>Questo formato non può essere scritto qui.</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>Una GIF richiede almeno 16 pixel per lato.</translation>
    </message>
    <message>
        <source>The converted image could not be written.</source>
        <translation>Impossibile scrivere l&apos;immagine convertita.</translation>
    </message>
    <message>
        <source>... and %1 more (see the details).</source>
        <translation>... e altri %1 (vedi i dettagli).</translation>
    </message>
</context>
<context>
    <name>IQReadableFile</name>
    <message>
        <source>This is a folder, not an image file.</source>
        <translation>Questa è una cartella, non un file immagine.</translation>
    </message>
    <message>
        <source>This is a pipe, socket or device, not an image file.</source>
        <translation>Questa è una pipe, un socket o un dispositivo, non un file immagine.</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Prefisso:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Suffisso:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Nuovo nome:</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Inizia da:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Nome originale</translation>
    </message>
</context>
<context>
    <name>IQRenameJournal</name>
    <message>
        <source>too many files for one rename</source>
        <translation>troppi file per una sola rinomina</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>la cartella non può essere creata</translation>
    </message>
</context>
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>Per larghezza</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>Per altezza</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Risoluzione:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>pixel/pollice</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Ingrandisci le immagini piccole</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Percentuale:</translation>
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
        <translation>Ruota:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Capovolgi:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Ruota a destra</translation>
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
        <translation>della larghezza dell&apos;immagine</translation>
    </message>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Carattere:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Stile:</translation>
    </message>
    <message>
        <source>IDS_NORMAL</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacità:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>Angolo:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>Posizione:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>In alto al centro</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>In basso al centro</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Personalizzata</translation>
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
        <translation>Memoria insufficiente per codificare il file VovU.</translation>
    </message>
    <message>
        <source>The VovU encoder cannot encode this picture.</source>
        <translation>Il codificatore VovU non riesce a codificare questa immagine.</translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>Oppure</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Trascina qui le tue foto</translation>
    </message>
</context>
<context>
    <name>IQWorkerProgress</name>
    <message>
        <source>Stopping...</source>
        <translation>Interruzione in corso...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Guida online</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Domande frequenti sul prodotto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contatta l&apos;assistenza clienti</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>La lingua è stata cambiata. Riavvia l&apos;applicazione.</translation>
    </message>
    <message>
        <source>The program could not be restarted. The new language will be used the next time you start it.</source>
        <translation>Impossibile riavviare il programma. La nuova lingua verrà usata al prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Stampante:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Nessuna stampante trovata&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Orientamento pagina:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Modalità colore:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Scala di grigi</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Adatta alla pagina</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Stampa non riuscita.</translation>
    </message>
    <message>
        <source>The PDF file could not be written.</source>
        <translation>Impossibile scrivere il file PDF.</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Scegli la posizione del PDF</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Colore:</translation>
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
        <translation>Apri file</translation>
    </message>
    <message>
        <source>IDS_SELECT_FOLDER</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>IDS_SAVE_FILE</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Seleziona filigrana</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Tutte le immagini</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Add Preset</source>
        <translation>Aggiungi preimpostazione</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Rimuovi preimpostazione</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Presets are unavailable: the preset database cannot be opened.</source>
        <translation>Preimpostazioni non disponibili: impossibile aprire il database delle preimpostazioni.</translation>
    </message>
    <message>
        <source>This preset no longer exists.</source>
        <translation>Questa preimpostazione non esiste più.</translation>
    </message>
    <message>
        <source>This preset is damaged and cannot be loaded.</source>
        <translation>Questa preimpostazione è danneggiata e non può essere caricata.</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Salva preimpostazione</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Inserisci il nome della preimpostazione:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Inserisci il nome della preimpostazione.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Esiste già una preimpostazione con questo nome.</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>Impossibile salvare la preimpostazione.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>Rimuovere questa preimpostazione?</translation>
    </message>
    <message>
        <source>The preset could not be removed.</source>
        <translation>Impossibile rimuovere la preimpostazione.</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn Off</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Attiva</translation>
    </message>
</context>
</TS>
