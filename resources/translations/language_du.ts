<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>File name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Documenttype</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Bestandsgrootte</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Gemaakt</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Gewijzigd</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Afbeeldingsgrootte</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Fabrikant</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Belichtingstijd</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Diafragmagetal</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flitser</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brandpuntsafstand</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animatie</translation>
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
            <numerusform>De animatie is te groot om te converteren: %Ln frame van %1 x %2 pixels. Voor alle frames samen kan maximaal %3 megapixel worden geconverteerd.</numerusform>
            <numerusform>De animatie is te groot om te converteren: %Ln frames van %1 x %2 pixels. Voor alle frames samen kan maximaal %3 megapixel worden geconverteerd.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBatchConversion</name>
    <message>
        <source>Batch conversion stopped. Files written before the stop: %1.</source>
        <translation>Batchconversie gestopt. Bestanden geschreven vóór het stoppen: %1.</translation>
    </message>
    <message>
        <source>Batch conversion finished. Converted: %1 of %2. Files written: %3.</source>
        <translation>Batchconversie voltooid. Geconverteerd: %1 van %2. Bestanden geschreven: %3.</translation>
    </message>
    <message>
        <source>%1 holds only the frames written before the stop.</source>
        <translation>%1 bevat alleen de frames die vóór het stoppen zijn geschreven.</translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>Niet geconverteerd:</translation>
    </message>
    <message>
        <source>Not converted, or converted from damaged files:</source>
        <translation>Niet geconverteerd, of geconverteerd uit beschadigde bestanden:</translation>
    </message>
    <message>
        <source>Converted from damaged files:</source>
        <translation>Geconverteerd uit beschadigde bestanden:</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Compression:</source>
        <translation>Compressie:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Batchconversie</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Uitvoer:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Indeling:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>Bestaande bestanden overschrijven</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Kwaliteit:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Duur:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Afbeeldingstype</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Afbeeldingsgrootte</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>De geselecteerde map bestaat niet.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Je hebt geen schrijfrechten voor de geselecteerde map.</translation>
    </message>
    <message>
        <source>not converted: %1</source>
        <translation>wordt niet geconverteerd: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 … %2 (%n files)</source>
        <translation>
            <numerusform>%1 … %2 (%n bestand)</numerusform>
            <numerusform>%1 … %2 (%n bestanden)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Voorinstellingen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Formaat wijzigen</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Draaien &amp; spiegelen</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Tekstwatermerk</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Afbeeldingswatermerk</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Rand</translation>
    </message>
</context>
<context>
    <name>IQBatchRenameDialog</name>
    <message>
        <source>Option:</source>
        <translation>Optie:</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>Bestanden direct hernoemen.</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>Hernoemen en in een map kopiëren.</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Batch hernoemen</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Voorvoegsel:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Achtervoegsel:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Nieuwe naam:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Oorspronkelijke naam</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Beginnen bij:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nieuwe naam</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>De geselecteerde map bestaat niet.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Je hebt geen schrijfrechten voor de geselecteerde map.</translation>
    </message>
    <message>
        <source>A file of this name already exists; the next free name is used.</source>
        <translation>Er bestaat al een bestand met deze naam; de volgende vrije naam wordt gebruikt.</translation>
    </message>
</context>
<context>
    <name>IQBatchSourceCheck</name>
    <message>
        <source>The new name, prefix or suffix holds a folder separator.</source>
        <translation>De nieuwe naam, het voorvoegsel of het achtervoegsel bevat een mapscheidingsteken.</translation>
    </message>
    <message>
        <source>The file cannot be read as an image.</source>
        <translation>Het bestand kan niet als afbeelding worden gelezen.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln frames; at most %1 are written as separate pictures. Convert it to GIF or VovU to keep it as an animation.</source>
        <translation>
            <numerusform>Het bestand bevat %Ln frame; er worden maximaal %1 als afzonderlijke afbeeldingen geschreven. Converteer het naar GIF of VovU om het als animatie te behouden.</numerusform>
            <numerusform>Het bestand bevat %Ln frames; er worden maximaal %1 als afzonderlijke afbeeldingen geschreven. Converteer het naar GIF of VovU om het als animatie te behouden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBorderFrame</name>
    <message>
        <source>IDS_BORDER_WIDTH</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Kleur:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Dekking:</translation>
    </message>
</context>
<context>
    <name>IQChildReader</name>
    <message numerus="yes">
        <source>The file could not be read within %n seconds.</source>
        <translation>
            <numerusform>Het bestand kon niet binnen %n seconde worden gelezen.</numerusform>
            <numerusform>Het bestand kon niet binnen %n seconden worden gelezen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file needs more than %1 MB to be read.</source>
        <translation>Het bestand heeft meer dan %1 MB nodig om te worden gelezen.</translation>
    </message>
    <message>
        <source>The reader failed on this file.</source>
        <translation>De lezer is op dit bestand vastgelopen.</translation>
    </message>
    <message>
        <source>The reader for this kind of file could not be started.</source>
        <translation>De lezer voor dit soort bestand kon niet worden gestart.</translation>
    </message>
</context>
<context>
    <name>IQConvertThread</name>
    <message>
        <source>No output folder is chosen.</source>
        <translation>Er is geen uitvoermap gekozen.</translation>
    </message>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>Voor het lezen van de afbeelding is meer dan %1 MB geheugen nodig.</translation>
    </message>
    <message>
        <source>This format is not written in a batch.</source>
        <translation>Deze indeling wordt bij batchverwerking niet geschreven.</translation>
    </message>
    <message>
        <source>The converted file cannot be written.</source>
        <translation>Het geconverteerde bestand kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>The converted file cannot be written: %1</source>
        <translation>Het geconverteerde bestand kan niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>Een GIF heeft aan elke zijde minstens 16 pixels nodig.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 frames cannot be read and are left out.</source>
        <translation>
            <numerusform>%n van %1 frames kan niet worden gelezen en is weggelaten.</numerusform>
            <numerusform>%n van %1 frames kunnen niet worden gelezen en zijn weggelaten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQCropDialog</name>
    <message>
        <source>Crop</source>
        <translation>Bijsnijden</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selectie</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hoogte:</translation>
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
        <translation>Verhouding</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Vrij</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Vierkant</translation>
    </message>
</context>
<context>
    <name>IQDecodeDamage</name>
    <message>
        <source>The file is damaged: part of the picture is missing.</source>
        <translation>Het bestand is beschadigd: een deel van de afbeelding ontbreekt.</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Het huidige bestand kan niet worden geopend. Het is beschadigd of wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Batchconversie</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exporteren</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Pictogrammaker</translation>
    </message>
    <message>
        <source>AI Super Resolution</source>
        <translation>AI-superresolutie</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Bijsnijden</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>Ingedrukt houden om de originele afbeelding te tonen.</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Are you sure you want to remove it? (The original file will be retained.)</source>
        <translation>Weet je zeker dat je het wilt verwijderen? (Het originele bestand blijft behouden.)</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Niet meer weergeven</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>Het bestand kan niet worden geëxporteerd.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>De breedte en hoogte van de afbeelding zijn niet gelijk. Wijzig het formaat en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Compression:</source>
        <translation>Compressie:</translation>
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
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>Optie:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>Huidig frame exporteren</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>Alle frames exporteren</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>Animatie exporteren</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Indeling:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Kwaliteit:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Duur:</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Uitvoer:</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>Conversie-instellingen toepassen</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>De geselecteerde map bestaat niet.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Je hebt geen schrijfrechten voor de geselecteerde map.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 bestaat al. Wil je het vervangen?</translation>
    </message>
</context>
<context>
    <name>IQExportJob</name>
    <message>
        <source>Files written: %1.</source>
        <translation>Bestanden geschreven: %1.</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>Exporteren voltooid.</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Het bestand kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>IQFileCost</name>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>Voor het lezen van de afbeelding is meer dan %1 MB geheugen nodig.</translation>
    </message>
    <message>
        <source>The image holds far more picture data than its size needs, so it is not read.</source>
        <translation>De afbeelding bevat veel meer beeldgegevens dan haar formaat nodig heeft, en wordt daarom niet gelezen.</translation>
    </message>
    <message numerus="yes">
        <source>The JPEG file is made of more than %n scans, far more than a picture needs, so it is not read.</source>
        <translation>
            <numerusform>Het JPEG-bestand bestaat uit meer dan %n scan, veel meer dan een afbeelding nodig heeft, en wordt daarom niet gelezen.</numerusform>
            <numerusform>Het JPEG-bestand bestaat uit meer dan %n scans, veel meer dan een afbeelding nodig heeft, en wordt daarom niet gelezen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The compressed SVG file unpacks to more than %1 MB, so it is not read.</source>
        <translation>Het gecomprimeerde SVG-bestand wordt uitgepakt tot meer dan %1 MB en wordt daarom niet gelezen.</translation>
    </message>
    <message>
        <source>The MNG file draws more than %1 megapixels without a pause (its pictures and loops together), so it is not read.</source>
        <translation>Het MNG-bestand tekent meer dan %1 megapixel zonder pauze (de afbeeldingen en lussen samen) en wordt daarom niet gelezen.</translation>
    </message>
    <message numerus="yes">
        <source>The ICNS file is made of more than %n blocks, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>Het ICNS-bestand bestaat uit meer dan %n blok, veel meer dan een pictogram nodig heeft, en wordt daarom niet gelezen.</numerusform>
            <numerusform>Het ICNS-bestand bestaat uit meer dan %n blokken, veel meer dan een pictogram nodig heeft, en wordt daarom niet gelezen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The ICO file lists more than %n pictures, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>Het ICO-bestand bevat meer dan %n afbeelding, veel meer dan een pictogram nodig heeft, en wordt daarom niet gelezen.</numerusform>
            <numerusform>Het ICO-bestand bevat meer dan %n afbeeldingen, veel meer dan een pictogram nodig heeft, en wordt daarom niet gelezen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A page of the TIFF file is made of JPEG strips or tiles that together have more scans than the %n a picture of its size may have, so it is not read.</source>
        <translation>
            <numerusform>Een pagina van het TIFF-bestand bestaat uit JPEG-stroken of -tegels die samen meer scans hebben dan een afbeelding van dat formaat mag hebben (hoogstens %n), en wordt daarom niet gelezen.</numerusform>
            <numerusform>Een pagina van het TIFF-bestand bestaat uit JPEG-stroken of -tegels die samen meer scans hebben dan een afbeelding van dat formaat mag hebben (hoogstens %n), en wordt daarom niet gelezen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The image&apos;s texts, colour profiles and camera data come to at least %1 MB as they are read, more than the %2 MB a picture may carry, so it is not read.</source>
        <translation>De teksten, kleurprofielen en cameragegevens van de afbeelding komen bij het lezen op ten minste %1 MB, meer dan de %2 MB die een afbeelding mag bevatten, en ze wordt daarom niet gelezen.</translation>
    </message>
    <message>
        <source>The TIFF file is cut into %1 strips or tiles, far more than a picture of its size needs, so it is not read.</source>
        <translation>Het TIFF-bestand is opgedeeld in %1 stroken of tegels, veel meer dan een afbeelding van dit formaat nodig heeft, en wordt daarom niet gelezen.</translation>
    </message>
    <message>
        <source>One of the image&apos;s texts or camera data is larger than the %1 MB a reader takes in one piece, so it is not read.</source>
        <translation>Een van de teksten of de cameragegevens van de afbeelding is groter dan de %1 MB die een lezer in één stuk aanneemt, en ze wordt daarom niet gelezen.</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>Include icon size:</source>
        <translation>Pictogramformaten opnemen:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>De kwaliteit kan laag zijn.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Pictogrammaker</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Pictogram opslaan</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Opslaan mislukt.</translation>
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
        <translation>Converteren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Batch hernoemen</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Geselecteerde afbeeldingen converteren</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Alle afbeeldingen converteren</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message numerus="yes">
        <source>%n Photo(s)</source>
        <translation>
            <numerusform>%n foto</numerusform>
            <numerusform>%n foto&apos;s</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is still hidden as %2</source>
        <translation>%1 is nog verborgen als %2</translation>
    </message>
    <message>
        <source>The record is kept as %1.</source>
        <translation>Het verslag is bewaard als %1.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was set aside unread, as it does not describe a rename this program made.</source>
        <translation>Het verslag van een onderbroken hernoeming is ongelezen opzijgezet, omdat het geen hernoeming van dit programma beschrijft.</translation>
    </message>
    <message>
        <source>No file was renamed: the plan that lets a rename cut short be finished or undone could not be saved in %1 (%2).</source>
        <translation>Er is geen bestand hernoemd: het plan waarmee een onderbroken hernoeming kan worden voltooid of ongedaan gemaakt, kon niet worden opgeslagen in %1 (%2).</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been finished: %n file(s) were given their new names.</source>
        <translation>
            <numerusform>Een onderbroken hernoeming is voltooid: %n bestand heeft zijn nieuwe naam gekregen.</numerusform>
            <numerusform>Een onderbroken hernoeming is voltooid: %n bestanden hebben hun nieuwe namen gekregen.</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short after every file had its new name, so no file had to move.</source>
        <translation>Een hernoeming werd onderbroken toen elk bestand al zijn nieuwe naam had, dus hoefde geen bestand te worden verplaatst.</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been undone: %n file(s) were given their old names back.</source>
        <translation>
            <numerusform>Een onderbroken hernoeming is ongedaan gemaakt: %n bestand heeft zijn oude naam teruggekregen.</numerusform>
            <numerusform>Een onderbroken hernoeming is ongedaan gemaakt: %n bestanden hebben hun oude namen teruggekregen.</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short before any file had moved, so no file had to move.</source>
        <translation>Een hernoeming werd onderbroken voordat er een bestand was verplaatst, dus hoefde geen bestand te worden verplaatst.</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message numerus="yes">
        <source>%n renames were cut short.</source>
        <translation>
            <numerusform>%n hernoeming is onderbroken.</numerusform>
            <numerusform>%n hernoemingen zijn onderbroken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their new names.</source>
        <translation>
            <numerusform>%n bestand heeft zijn nieuwe naam gekregen.</numerusform>
            <numerusform>%n bestanden hebben hun nieuwe namen gekregen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their old names back.</source>
        <translation>
            <numerusform>%n bestand heeft zijn oude naam terug.</numerusform>
            <numerusform>%n bestanden hebben hun oude namen terug.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) were set aside unread, as they do not describe a rename this program made.</source>
        <translation>
            <numerusform>%n registratie is ongelezen opzijgezet, omdat die geen hernoeming van dit programma beschrijft.</numerusform>
            <numerusform>%n registraties zijn ongelezen opzijgezet, omdat die geen hernoeming van dit programma beschrijven.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be renamed.</source>
        <translation>
            <numerusform>%n bestand kon niet worden hernoemd.</numerusform>
            <numerusform>%n bestanden konden niet worden hernoemd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them stay under a hidden name until the next start or rename tries again to put them back.</source>
        <translation>
            <numerusform>%n ervan blijft onder een verborgen naam tot de volgende start of hernoeming het opnieuw probeert terug te zetten.</numerusform>
            <numerusform>%n ervan blijven onder een verborgen naam tot de volgende start of hernoeming ze opnieuw probeert terug te zetten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) named in a record set aside stay under a hidden name; the details say where.</source>
        <translation>
            <numerusform>%n bestand uit een opzijgezet verslag blijft onder een verborgen naam; de details vermelden waar.</numerusform>
            <numerusform>%n bestanden uit een opzijgezet verslag blijven onder een verborgen naam; de details vermelden waar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as they were no longer there: another program moved or deleted them.</source>
        <translation>
            <numerusform>%n bestand is niet hernoemd omdat het er niet meer was: een ander programma heeft het verplaatst of verwijderd.</numerusform>
            <numerusform>%n bestanden zijn niet hernoemd omdat ze er niet meer waren: een ander programma heeft ze verplaatst of verwijderd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their new name would be longer than the file system allows.</source>
        <translation>
            <numerusform>%n bestand is niet hernoemd omdat de nieuwe naam langer zou zijn dan het bestandssysteem toestaat.</numerusform>
            <numerusform>%n bestanden zijn niet hernoemd omdat hun nieuwe naam langer zou zijn dan het bestandssysteem toestaat.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as another file took their new name meanwhile.</source>
        <translation>
            <numerusform>%n bestand is niet hernoemd omdat een ander bestand intussen de nieuwe naam heeft gekregen.</numerusform>
            <numerusform>%n bestanden zijn niet hernoemd omdat andere bestanden intussen hun nieuwe namen hebben gekregen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as you have no rights to change their folder.</source>
        <translation>
            <numerusform>%n bestand is niet hernoemd omdat u geen rechten hebt om de map ervan te wijzigen.</numerusform>
            <numerusform>%n bestanden zijn niet hernoemd omdat u geen rechten hebt om hun map te wijzigen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their folder is read-only.</source>
        <translation>
            <numerusform>%n bestand is niet hernoemd omdat de map ervan alleen-lezen is.</numerusform>
            <numerusform>%n bestanden zijn niet hernoemd omdat hun map alleen-lezen is.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk is full.</source>
        <translation>
            <numerusform>%n bestand is niet hernoemd omdat de schijf vol is.</numerusform>
            <numerusform>%n bestanden zijn niet hernoemd omdat de schijf vol is.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk could not be read or written.</source>
        <translation>
            <numerusform>%n bestand is niet hernoemd omdat de schijf niet kon worden gelezen of beschreven.</numerusform>
            <numerusform>%n bestanden zijn niet hernoemd omdat de schijf niet kon worden gelezen of beschreven.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: %1.</source>
        <translation>
            <numerusform>%n bestand is niet hernoemd: %1.</numerusform>
            <numerusform>%n bestanden zijn niet hernoemd: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 keeps its name</source>
        <translation>%1 houdt zijn naam</translation>
    </message>
    <message>
        <source>%1 is now %2</source>
        <translation>%1 is nu %2</translation>
    </message>
    <message>
        <source>%1 was not found where it was; the next start or rename looks for it there again</source>
        <translation>%1 is niet gevonden waar het was; de volgende start of hernoeming zoekt er daar opnieuw naar</translation>
    </message>
    <message>
        <source>%1 was found under none of its names</source>
        <translation>%1 is onder geen van zijn namen gevonden</translation>
    </message>
    <message>
        <source>%1 was found under none of its names; %2 may be it, saved over by another program</source>
        <translation>%1 is onder geen van zijn namen gevonden; %2 kan het zijn, overschreven door een ander programma</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not found where they were, as their folder is gone, moved, empty or on a disk that is not mounted. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>%n bestand is niet gevonden waar het was, omdat de map weg, verplaatst of leeg is of op een niet-gekoppelde schijf staat. Het verslag blijft bewaard, en de volgende start of hernoeming zoekt er daar opnieuw naar; de details vermelden waar het was.</numerusform>
            <numerusform>%n bestanden zijn niet gevonden waar ze waren, omdat hun map weg, verplaatst of leeg is of op een niet-gekoppelde schijf staat. Het verslag blijft bewaard, en de volgende start of hernoeming zoekt er daar opnieuw naar; de details vermelden waar ze waren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as other files hold both their names; the next start or rename tries again.</source>
        <translation>
            <numerusform>%n bestand blijft onder een verborgen naam, omdat andere bestanden beide namen ervan hebben; de volgende start of hernoeming probeert het opnieuw.</numerusform>
            <numerusform>%n bestanden blijven onder een verborgen naam, omdat andere bestanden beide namen ervan hebben; de volgende start of hernoeming probeert het opnieuw.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are out of reach: another folder or disk now stands where their folder was. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>%n bestand is buiten bereik: op de plek van zijn map staat nu een andere map of schijf. Het verslag blijft bewaard, en de volgende start of hernoeming zoekt er daar opnieuw naar; de details zeggen waar het was.</numerusform>
            <numerusform>%n bestanden zijn buiten bereik: op de plek van hun map staat nu een andere map of schijf. Het verslag blijft bewaard, en de volgende start of hernoeming zoekt er daar opnieuw naar; de details zeggen waar ze waren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as their disk is read-only; the next start or rename tries again.</source>
        <translation>
            <numerusform>%n bestand blijft onder een verborgen naam, omdat de schijf alleen-lezen is; de volgende start of hernoeming probeert het opnieuw.</numerusform>
            <numerusform>%n bestanden blijven onder een verborgen naam, omdat de schijf alleen-lezen is; de volgende start of hernoeming probeert het opnieuw.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were found under none of their names: another program moved or deleted them; the details name them.</source>
        <translation>
            <numerusform>%n bestand is onder geen van zijn namen gevonden: een ander programma heeft het verplaatst of verwijderd; de details noemen het.</numerusform>
            <numerusform>%n bestanden zijn onder geen van hun namen gevonden: een ander programma heeft ze verplaatst of verwijderd; de details noemen ze.</numerusform>
        </translation>
    </message>
    <message>
        <source>If their folder was deleted for good, Stop Looking sets the record aside.</source>
        <translation>Is hun map definitief verwijderd, dan zet &apos;Niet meer zoeken&apos; het verslag opzij.</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was damaged and was read as far as it could be; the files it had hidden were looked for by their hidden names.</source>
        <translation>Het verslag van een onderbroken hernoeming was beschadigd en is zo ver mogelijk gelezen; de bestanden die het had verborgen, zijn gezocht op hun verborgen namen.</translation>
    </message>
    <message>
        <source>A rename that was cut short could not be put right yet.</source>
        <translation>Een onderbroken hernoeming kon nog niet worden rechtgezet.</translation>
    </message>
    <message>
        <source>A rename that was cut short could be neither finished nor undone.</source>
        <translation>Een onderbroken hernoeming kon niet worden voltooid of ongedaan gemaakt.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were moved; the details say where.</source>
        <translation>
            <numerusform>%n bestand is verplaatst; de details vermelden waarheen.</numerusform>
            <numerusform>%n bestanden zijn verplaatst; de details vermelden waarheen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) now have their new names and the others their old ones, as other files hold names the rest need; the details name each.</source>
        <translation>
            <numerusform>%n bestand heeft nu zijn nieuwe naam en de andere hun oude, omdat andere bestanden namen hebben die de rest nodig heeft; de details noemen ze allemaal.</numerusform>
            <numerusform>%n bestanden hebben nu hun nieuwe naam en de andere hun oude, omdat andere bestanden namen hebben die de rest nodig heeft; de details noemen ze allemaal.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of them were damaged and were read as far as they could be.</source>
        <translation>
            <numerusform>%n verslag daarvan was beschadigd en is zo ver mogelijk gelezen.</numerusform>
            <numerusform>%n verslagen daarvan waren beschadigd en zijn zo ver mogelijk gelezen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: another program moved or deleted their folder, or another folder of the rename, while it ran, so the rename stopped.</source>
        <translation>
            <numerusform>%n bestand is niet hernoemd: een ander programma heeft de map ervan, of een andere map van de hernoeming, tijdens het hernoemen verplaatst of verwijderd, dus de hernoeming is gestopt.</numerusform>
            <numerusform>%n bestanden zijn niet hernoemd: een ander programma heeft hun map, of een andere map van de hernoeming, tijdens het hernoemen verplaatst of verwijderd, dus de hernoeming is gestopt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop Looking</source>
        <translation>Niet meer zoeken</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) had their new names before it stopped.</source>
        <translation>
            <numerusform>%n bestand had zijn nieuwe naam al voordat ze stopte.</numerusform>
            <numerusform>%n bestanden hadden hun nieuwe naam al voordat ze stopte.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 was not found again.</source>
        <translation>De map %1 is niet teruggevonden.</translation>
    </message>
    <message>
        <source>The folder %1 is now %2; the files are there.</source>
        <translation>De map %1 is nu %2; de bestanden staan daar.</translation>
    </message>
</context>
<context>
    <name>IQImageSavingHelper</name>
    <message>
        <source>Its colour profile of %1 MB is more than a %2 file holds and was left out.</source>
        <translation>Het kleurprofiel van %1 MB is groter dan een %2-bestand kan bevatten en is weggelaten.</translation>
    </message>
    <message numerus="yes">
        <source>The picture is %1 x %2 pixels, too large for a %3 file: it holds at most %Ln pixels on each side.</source>
        <translation>
            <numerusform>De afbeelding is %1 x %2 pixels, te groot voor een %3-bestand: dat bevat hoogstens %Ln pixel per zijde.</numerusform>
            <numerusform>De afbeelding is %1 x %2 pixels, te groot voor een %3-bestand: dat bevat hoogstens %Ln pixels per zijde.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQImageStampFrame</name>
    <message>
        <source>Select Stamp</source>
        <translation>Watermerk selecteren</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Watermerk verwijderen</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Dekking:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Schaal:</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>van de afbeeldingsbreedte</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>van de afbeeldingshoogte</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>van het watermerk</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Hoek:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Positie:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Linksboven</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Linksonder</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Rechtsboven</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Rechtsonder</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Middenboven</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Middenonder</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Aangepast</translation>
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
        <translation>Openen mislukt.</translation>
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
        <translation>Het bestand kon niet volledig worden geschreven.</translation>
    </message>
    <message>
        <source>The temporary file cannot be locked: %1</source>
        <translation>Het tijdelijke bestand kan niet worden vergrendeld: %1</translation>
    </message>
</context>
<context>
    <name>IQOutputReport</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Het bestand kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>This format cannot be written here.</source>
        <translation>Deze indeling kan hier niet worden geschreven.</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>Een GIF heeft aan elke zijde minstens 16 pixels nodig.</translation>
    </message>
    <message>
        <source>The converted image could not be written.</source>
        <translation>De geconverteerde afbeelding kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>... and %1 more (see the details).</source>
        <translation>... en nog %1 (zie de details).</translation>
    </message>
</context>
<context>
    <name>IQReadableFile</name>
    <message>
        <source>This is a folder, not an image file.</source>
        <translation>Dit is een map, geen afbeeldingsbestand.</translation>
    </message>
    <message>
        <source>This is a pipe, socket or device, not an image file.</source>
        <translation>Dit is een pipe, socket of apparaat, geen afbeeldingsbestand.</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Voorvoegsel:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Achtervoegsel:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Nieuwe naam:</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Beginnen bij:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Oorspronkelijke naam</translation>
    </message>
</context>
<context>
    <name>IQRenameJournal</name>
    <message>
        <source>too many files for one rename</source>
        <translation>te veel bestanden voor één hernoeming</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>de map kan niet worden aangemaakt</translation>
    </message>
</context>
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>Op breedte</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>Op hoogte</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Vrij</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Hoogte:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Resolutie:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>pixels/inch</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Kleine afbeeldingen vergroten</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Percentage:</translation>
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
        <translation>Draaien:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Spiegelen:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontaal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticaal</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Linksom draaien</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Rechtsom draaien</translation>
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
        <translation>van de afbeeldingsbreedte</translation>
    </message>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Lettertype:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Stijl:</translation>
    </message>
    <message>
        <source>IDS_NORMAL</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Kleur:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Dekking:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Vrij</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>Hoek:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>Positie:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Linksboven</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Linksonder</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Rechtsboven</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Rechtsonder</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Middenboven</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Middenonder</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Aangepast</translation>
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
        <translation>Er is niet genoeg geheugen om het VovU-bestand te coderen.</translation>
    </message>
    <message>
        <source>The VovU encoder cannot encode this picture.</source>
        <translation>De VovU-encoder kan deze afbeelding niet coderen.</translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>Of</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Sleep je foto&apos;s hierheen</translation>
    </message>
</context>
<context>
    <name>IQWorkerProgress</name>
    <message>
        <source>Stopping...</source>
        <translation>Bezig met stoppen...</translation>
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
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Online help</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Veelgestelde vragen over het product</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contact opnemen met de klantenservice</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>De taal is gewijzigd. Start de toepassing opnieuw.</translation>
    </message>
    <message>
        <source>The program could not be restarted. The new language will be used the next time you start it.</source>
        <translation>Het programma kon niet opnieuw worden gestart. De nieuwe taal wordt gebruikt wanneer je het de volgende keer start.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Geen printers gevonden&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Paginastand:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Staand</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggend</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Kleurmodus:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Grijstinten</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Aanpassen aan pagina</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Afdrukken mislukt.</translation>
    </message>
    <message>
        <source>The PDF file could not be written.</source>
        <translation>Het PDF-bestand kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Locatie voor PDF kiezen</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kleur:</translation>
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
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>IDS_SELECT_FOLDER</source>
        <translation>Map selecteren</translation>
    </message>
    <message>
        <source>IDS_SAVE_FILE</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Watermerk selecteren</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Kan %1 niet schrijven</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Alle afbeeldingen</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Add Preset</source>
        <translation>Voorinstelling toevoegen</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Voorinstelling verwijderen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Presets are unavailable: the preset database cannot be opened.</source>
        <translation>Voorinstellingen zijn niet beschikbaar: de database met voorinstellingen kan niet worden geopend.</translation>
    </message>
    <message>
        <source>This preset no longer exists.</source>
        <translation>Deze voorinstelling bestaat niet meer.</translation>
    </message>
    <message>
        <source>This preset is damaged and cannot be loaded.</source>
        <translation>Deze voorinstelling is beschadigd en kan niet worden geladen.</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Voorinstelling opslaan</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Voer een naam in voor de voorinstelling:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Voer een naam in voor de voorinstelling.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Er bestaat al een voorinstelling met deze naam.</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>De voorinstelling kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>Wil je deze voorinstelling verwijderen?</translation>
    </message>
    <message>
        <source>The preset could not be removed.</source>
        <translation>De voorinstelling kon niet worden verwijderd.</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn Off</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Inschakelen</translation>
    </message>
</context>
</TS>
