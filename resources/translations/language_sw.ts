<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>File name</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Dokumenttyp</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Filstorlek</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Skapad</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Ändrad</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildstorlek</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Tillverkare</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Exponeringstid</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Bländartal</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Blixt</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brännvidd</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsgranskning</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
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
            <numerusform>Animationen är för stor för att konverteras: %Ln bildruta på %1 x %2 pixlar. Högst %3 megapixlar kan konverteras för alla bildrutor tillsammans.</numerusform>
            <numerusform>Animationen är för stor för att konverteras: %Ln bildrutor på %1 x %2 pixlar. Högst %3 megapixlar kan konverteras för alla bildrutor tillsammans.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBatchConversion</name>
    <message>
        <source>Batch conversion stopped. Files written before the stop: %1.</source>
        <translation>Batchkonverteringen stoppades. Filer skrivna före stoppet: %1.</translation>
    </message>
    <message>
        <source>Batch conversion finished. Converted: %1 of %2. Files written: %3.</source>
        <translation>Batchkonverteringen är klar. Konverterade: %1 av %2. Filer skrivna: %3.</translation>
    </message>
    <message>
        <source>%1 holds only the frames written before the stop.</source>
        <translation>%1 innehåller bara de bildrutor som skrevs före stoppet.</translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>Inte konverterade:</translation>
    </message>
    <message>
        <source>Not converted, or converted from damaged files:</source>
        <translation>Inte konverterade, eller konverterade från skadade filer:</translation>
    </message>
    <message>
        <source>Converted from damaged files:</source>
        <translation>Konverterade från skadade filer:</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Compression:</source>
        <translation>Komprimering:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Batchkonvertering</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Utdata:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Konvertera</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>Skriv över befintliga filer</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Varaktighet:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Bildtyp</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Bildstorlek</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Den valda mappen finns inte.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Du har inte skrivbehörighet till den valda mappen.</translation>
    </message>
    <message>
        <source>not converted: %1</source>
        <translation>konverteras inte: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 … %2 (%n files)</source>
        <translation>
            <numerusform>%1 … %2 (%n fil)</numerusform>
            <numerusform>%1 … %2 (%n filer)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Förinställningar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Ändra storlek</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Rotera och vänd</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Textvattenstämpel</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Bildvattenstämpel</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Kantlinje</translation>
    </message>
</context>
<context>
    <name>IQBatchRenameDialog</name>
    <message>
        <source>Option:</source>
        <translation>Alternativ:</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>Byt namn på filerna direkt.</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>Byt namn och kopiera till en mapp.</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Batchnamnbyte</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Prefix:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Suffix:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Nytt namn:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Ursprungligt namn</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Börja med:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nytt namn</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Den valda mappen finns inte.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Du har inte skrivbehörighet till den valda mappen.</translation>
    </message>
    <message>
        <source>A file of this name already exists; the next free name is used.</source>
        <translation>Det finns redan en fil med det här namnet; nästa lediga namn används.</translation>
    </message>
</context>
<context>
    <name>IQBatchSourceCheck</name>
    <message>
        <source>The new name, prefix or suffix holds a folder separator.</source>
        <translation>Det nya namnet, prefixet eller suffixet innehåller en mappavgränsare.</translation>
    </message>
    <message>
        <source>The file cannot be read as an image.</source>
        <translation>Filen kan inte läsas som en bild.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln frames; at most %1 are written as separate pictures. Convert it to GIF or VovU to keep it as an animation.</source>
        <translation>
            <numerusform>Filen innehåller %Ln bildruta; högst %1 skrivs som separata bilder. Konvertera den till GIF eller VovU för att behålla den som animation.</numerusform>
            <numerusform>Filen innehåller %Ln bildrutor; högst %1 skrivs som separata bilder. Konvertera den till GIF eller VovU för att behålla den som animation.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBorderFrame</name>
    <message>
        <source>IDS_BORDER_WIDTH</source>
        <translation>Bredd:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixlar</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Färg:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacitet:</translation>
    </message>
</context>
<context>
    <name>IQChildReader</name>
    <message numerus="yes">
        <source>The file could not be read within %n seconds.</source>
        <translation>
            <numerusform>Filen kunde inte läsas inom %n sekund.</numerusform>
            <numerusform>Filen kunde inte läsas inom %n sekunder.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file needs more than %1 MB to be read.</source>
        <translation>Filen behöver mer än %1 MB för att läsas.</translation>
    </message>
    <message>
        <source>The reader failed on this file.</source>
        <translation>Läsaren misslyckades med den här filen.</translation>
    </message>
    <message>
        <source>The reader for this kind of file could not be started.</source>
        <translation>Läsaren för den här filtypen kunde inte startas.</translation>
    </message>
</context>
<context>
    <name>IQConvertThread</name>
    <message>
        <source>No output folder is chosen.</source>
        <translation>Ingen utdatamapp har valts.</translation>
    </message>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>Bilden behöver mer än %1 MB minne för att kunna läsas.</translation>
    </message>
    <message>
        <source>This format is not written in a batch.</source>
        <translation>Det här formatet skrivs inte vid batchbearbetning.</translation>
    </message>
    <message>
        <source>The converted file cannot be written.</source>
        <translation>Den konverterade filen kan inte skrivas.</translation>
    </message>
    <message>
        <source>The converted file cannot be written: %1</source>
        <translation>Den konverterade filen kan inte skrivas: %1</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>En GIF behöver minst 16 pixlar på varje sida.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 frames cannot be read and are left out.</source>
        <translation>
            <numerusform>%n av %1 bildrutor kan inte läsas och har utelämnats.</numerusform>
            <numerusform>%n av %1 bildrutor kan inte läsas och har utelämnats.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQCropDialog</name>
    <message>
        <source>Crop</source>
        <translation>Beskär</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Markering</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Bredd:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höjd:</translation>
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
        <translation>Proportioner</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kvadrat</translation>
    </message>
</context>
<context>
    <name>IQDecodeDamage</name>
    <message>
        <source>The file is damaged: part of the picture is missing.</source>
        <translation>Filen är skadad: en del av bilden saknas.</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Den aktuella filen kan inte öppnas. Den är antingen skadad eller stöds inte.</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Batchkonvertering</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportera PDF</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Ikonverktyg</translation>
    </message>
    <message>
        <source>AI Super Resolution</source>
        <translation>AI-superupplösning</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Beskär</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>Håll ned för att visa originalbilden.</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Are you sure you want to remove it? (The original file will be retained.)</source>
        <translation>Vill du ta bort den? (Originalfilen behålls.)</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Visa inte igen</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>Det gick inte att exportera filen.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>Bildens bredd och höjd är inte lika. Ändra storleken och försök igen.</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Compression:</source>
        <translation>Komprimering:</translation>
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
        <translation>Exportera</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>Alternativ:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>Exportera aktuell bildruta</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>Exportera alla bildrutor</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>Exportera animation</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Varaktighet:</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Utdata:</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>Tillämpa konverteringsinställningar</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Den valda mappen finns inte.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Du har inte skrivbehörighet till den valda mappen.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 finns redan. Vill du ersätta den?</translation>
    </message>
</context>
<context>
    <name>IQExportJob</name>
    <message>
        <source>Files written: %1.</source>
        <translation>Filer skrivna: %1.</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>Exporten är klar.</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Filen kunde inte skrivas: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>IQFileCost</name>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>Bilden behöver mer än %1 MB minne för att kunna läsas.</translation>
    </message>
    <message>
        <source>The image holds far more picture data than its size needs, so it is not read.</source>
        <translation>Bilden innehåller långt mer bilddata än dess storlek behöver, så den läses inte.</translation>
    </message>
    <message numerus="yes">
        <source>The JPEG file is made of more than %n scans, far more than a picture needs, so it is not read.</source>
        <translation>
            <numerusform>JPEG-filen består av mer än %n skanning, långt fler än en bild behöver, så den läses inte.</numerusform>
            <numerusform>JPEG-filen består av mer än %n skanningar, långt fler än en bild behöver, så den läses inte.</numerusform>
        </translation>
    </message>
    <message>
        <source>The compressed SVG file unpacks to more than %1 MB, so it is not read.</source>
        <translation>Den komprimerade SVG-filen packas upp till mer än %1 MB, så den läses inte.</translation>
    </message>
    <message>
        <source>The MNG file draws more than %1 megapixels without a pause (its pictures and loops together), so it is not read.</source>
        <translation>MNG-filen ritar mer än %1 megapixlar utan paus (dess bilder och slingor tillsammans), så den läses inte.</translation>
    </message>
    <message numerus="yes">
        <source>The ICNS file is made of more than %n blocks, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>ICNS-filen består av mer än %n block, långt fler än en ikon behöver, så den läses inte.</numerusform>
            <numerusform>ICNS-filen består av mer än %n block, långt fler än en ikon behöver, så den läses inte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The ICO file lists more than %n pictures, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>ICO-filen listar mer än %n bild, långt fler än en ikon behöver, så den läses inte.</numerusform>
            <numerusform>ICO-filen listar mer än %n bilder, långt fler än en ikon behöver, så den läses inte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A page of the TIFF file is made of JPEG strips or tiles that together have more scans than the %n a picture of its size may have, so it is not read.</source>
        <translation>
            <numerusform>En sida i TIFF-filen består av JPEG-remsor eller -rutor som tillsammans har fler svep än en bild av dess storlek får ha (högst %n), så den läses inte.</numerusform>
            <numerusform>En sida i TIFF-filen består av JPEG-remsor eller -rutor som tillsammans har fler svep än en bild av dess storlek får ha (högst %n), så den läses inte.</numerusform>
        </translation>
    </message>
    <message>
        <source>The image&apos;s texts, colour profiles and camera data come to at least %1 MB as they are read, more than the %2 MB a picture may carry, so it is not read.</source>
        <translation>Bildens text, färgprofiler och kameradata uppgår till minst %1 MB när de läses, mer än de %2 MB en bild får bära, så den läses inte.</translation>
    </message>
    <message>
        <source>The TIFF file is cut into %1 strips or tiles, far more than a picture of its size needs, so it is not read.</source>
        <translation>TIFF-filen är delad i %1 remsor eller rutor, långt fler än en bild av dess storlek behöver, så den läses inte.</translation>
    </message>
    <message>
        <source>One of the image&apos;s texts or camera data is larger than the %1 MB a reader takes in one piece, so it is not read.</source>
        <translation>En av bildens texter eller kameradata är större än de %1 MB en läsare tar i ett stycke, så den läses inte.</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>Include icon size:</source>
        <translation>Ta med ikonstorlekar:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>Kvaliteten kan bli låg.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Ikonverktyg</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Spara ikon</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Det gick inte att spara.</translation>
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
        <translation>Konvertera</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Batchnamnbyte</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Konvertera markerade bilder</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Konvertera alla bilder</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message numerus="yes">
        <source>%n Photo(s)</source>
        <translation>
            <numerusform>%n foto</numerusform>
            <numerusform>%n foton</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is still hidden as %2</source>
        <translation>%1 är fortfarande dolt som %2</translation>
    </message>
    <message>
        <source>The record is kept as %1.</source>
        <translation>Anteckningen sparas som %1.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was set aside unread, as it does not describe a rename this program made.</source>
        <translation>Anteckningen om ett avbrutet namnbyte lades åt sidan oläst, eftersom den inte beskriver ett namnbyte som detta program har gjort.</translation>
    </message>
    <message>
        <source>No file was renamed: the plan that lets a rename cut short be finished or undone could not be saved in %1 (%2).</source>
        <translation>Inga filer bytte namn: planen som gör att ett avbrutet namnbyte kan slutföras eller ångras kunde inte sparas i %1 (%2).</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been finished: %n file(s) were given their new names.</source>
        <translation>
            <numerusform>Ett avbrutet namnbyte har slutförts: %n fil har fått sitt nya namn.</numerusform>
            <numerusform>Ett avbrutet namnbyte har slutförts: %n filer har fått sina nya namn.</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short after every file had its new name, so no file had to move.</source>
        <translation>Ett namnbyte avbröts när varje fil redan hade sitt nya namn, så ingen fil behövde flyttas.</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been undone: %n file(s) were given their old names back.</source>
        <translation>
            <numerusform>Ett avbrutet namnbyte har ångrats: %n fil har fått tillbaka sitt gamla namn.</numerusform>
            <numerusform>Ett avbrutet namnbyte har ångrats: %n filer har fått tillbaka sina gamla namn.</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short before any file had moved, so no file had to move.</source>
        <translation>Ett namnbyte avbröts innan någon fil hade flyttats, så ingen fil behövde flyttas.</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message numerus="yes">
        <source>%n renames were cut short.</source>
        <translation>
            <numerusform>%n namnbyte avbröts.</numerusform>
            <numerusform>%n namnbyten avbröts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their new names.</source>
        <translation>
            <numerusform>%n fil fick sitt nya namn.</numerusform>
            <numerusform>%n filer fick sina nya namn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their old names back.</source>
        <translation>
            <numerusform>%n fil fick tillbaka sitt gamla namn.</numerusform>
            <numerusform>%n filer fick tillbaka sina gamla namn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) were set aside unread, as they do not describe a rename this program made.</source>
        <translation>
            <numerusform>%n post lades åt sidan oläst, eftersom den inte beskriver ett namnbyte som det här programmet har gjort.</numerusform>
            <numerusform>%n poster lades åt sidan olästa, eftersom de inte beskriver ett namnbyte som det här programmet har gjort.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be renamed.</source>
        <translation>
            <numerusform>%n fil kunde inte byta namn.</numerusform>
            <numerusform>%n filer kunde inte byta namn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them stay under a hidden name until the next start or rename tries again to put them back.</source>
        <translation>
            <numerusform>%n av dem ligger kvar under ett dolt namn tills nästa start eller namnbyte försöker lägga tillbaka den.</numerusform>
            <numerusform>%n av dem ligger kvar under dolda namn tills nästa start eller namnbyte försöker lägga tillbaka dem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) named in a record set aside stay under a hidden name; the details say where.</source>
        <translation>
            <numerusform>%n fil som nämns i en undanlagd anteckning ligger kvar under ett dolt namn; detaljerna visar var.</numerusform>
            <numerusform>%n filer som nämns i en undanlagd anteckning ligger kvar under dolda namn; detaljerna visar var.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as they were no longer there: another program moved or deleted them.</source>
        <translation>
            <numerusform>%n fil bytte inte namn eftersom den inte längre fanns: ett annat program har flyttat eller tagit bort den.</numerusform>
            <numerusform>%n filer bytte inte namn eftersom de inte längre fanns: ett annat program har flyttat eller tagit bort dem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their new name would be longer than the file system allows.</source>
        <translation>
            <numerusform>%n fil bytte inte namn eftersom det nya namnet skulle bli längre än filsystemet tillåter.</numerusform>
            <numerusform>%n filer bytte inte namn eftersom de nya namnen skulle bli längre än filsystemet tillåter.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as another file took their new name meanwhile.</source>
        <translation>
            <numerusform>%n fil bytte inte namn eftersom en annan fil under tiden har tagit dess nya namn.</numerusform>
            <numerusform>%n filer bytte inte namn eftersom andra filer under tiden har tagit deras nya namn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as you have no rights to change their folder.</source>
        <translation>
            <numerusform>%n fil bytte inte namn eftersom du saknar behörighet att ändra dess mapp.</numerusform>
            <numerusform>%n filer bytte inte namn eftersom du saknar behörighet att ändra deras mapp.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their folder is read-only.</source>
        <translation>
            <numerusform>%n fil bytte inte namn eftersom dess mapp är skrivskyddad.</numerusform>
            <numerusform>%n filer bytte inte namn eftersom deras mapp är skrivskyddad.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk is full.</source>
        <translation>
            <numerusform>%n fil bytte inte namn eftersom disken är full.</numerusform>
            <numerusform>%n filer bytte inte namn eftersom disken är full.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk could not be read or written.</source>
        <translation>
            <numerusform>%n fil bytte inte namn eftersom disken inte kunde läsas eller skrivas.</numerusform>
            <numerusform>%n filer bytte inte namn eftersom disken inte kunde läsas eller skrivas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: %1.</source>
        <translation>
            <numerusform>%n fil bytte inte namn: %1.</numerusform>
            <numerusform>%n filer bytte inte namn: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 keeps its name</source>
        <translation>%1 behåller sitt namn</translation>
    </message>
    <message>
        <source>%1 is now %2</source>
        <translation>%1 är nu %2</translation>
    </message>
    <message>
        <source>%1 was not found where it was; the next start or rename looks for it there again</source>
        <translation>%1 hittades inte där den var; nästa start eller namnbyte letar efter den där igen</translation>
    </message>
    <message>
        <source>%1 was found under none of its names</source>
        <translation>%1 hittades inte under något av sina namn</translation>
    </message>
    <message>
        <source>%1 was found under none of its names; %2 may be it, saved over by another program</source>
        <translation>%1 hittades inte under något av sina namn; %2 kan vara den, sparad över av ett annat program</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not found where they were, as their folder is gone, moved, empty or on a disk that is not mounted. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>%n fil hittades inte där den var, eftersom dess mapp är borta, flyttad, tom eller på en disk som inte är monterad. Anteckningen behålls, och nästa start eller namnbyte letar efter den där igen; detaljerna visar var den var.</numerusform>
            <numerusform>%n filer hittades inte där de var, eftersom deras mapp är borta, flyttad, tom eller på en disk som inte är monterad. Anteckningen behålls, och nästa start eller namnbyte letar efter dem där igen; detaljerna visar var de var.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as other files hold both their names; the next start or rename tries again.</source>
        <translation>
            <numerusform>%n fil ligger kvar under ett dolt namn, eftersom andra filer har båda dess namn; nästa start eller namnbyte försöker igen.</numerusform>
            <numerusform>%n filer ligger kvar under dolda namn, eftersom andra filer har båda deras namn; nästa start eller namnbyte försöker igen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are out of reach: another folder or disk now stands where their folder was. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>%n fil är utom räckhåll: en annan mapp eller disk står nu där dess mapp fanns. Posten behålls, och nästa start eller namnbyte letar efter den där igen; detaljerna visar var den fanns.</numerusform>
            <numerusform>%n filer är utom räckhåll: en annan mapp eller disk står nu där deras mapp fanns. Posten behålls, och nästa start eller namnbyte letar efter dem där igen; detaljerna visar var de fanns.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as their disk is read-only; the next start or rename tries again.</source>
        <translation>
            <numerusform>%n fil ligger kvar under ett dolt namn, eftersom dess disk är skrivskyddad; nästa start eller namnbyte försöker igen.</numerusform>
            <numerusform>%n filer ligger kvar under ett dolt namn, eftersom deras disk är skrivskyddad; nästa start eller namnbyte försöker igen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were found under none of their names: another program moved or deleted them; the details name them.</source>
        <translation>
            <numerusform>%n fil hittades inte under något av sina namn: ett annat program flyttade eller raderade den; detaljerna nämner den.</numerusform>
            <numerusform>%n filer hittades inte under något av sina namn: ett annat program flyttade eller raderade dem; detaljerna nämner dem.</numerusform>
        </translation>
    </message>
    <message>
        <source>If their folder was deleted for good, Stop Looking sets the record aside.</source>
        <translation>Om deras mapp är raderad för gott lägger ”Sluta leta” undan anteckningen.</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was damaged and was read as far as it could be; the files it had hidden were looked for by their hidden names.</source>
        <translation>Anteckningen om ett avbrutet namnbyte var skadad och lästes så långt det gick; filerna som den hade dolt söktes efter med sina dolda namn.</translation>
    </message>
    <message>
        <source>A rename that was cut short could not be put right yet.</source>
        <translation>Ett avbrutet namnbyte kunde inte rättas till ännu.</translation>
    </message>
    <message>
        <source>A rename that was cut short could be neither finished nor undone.</source>
        <translation>Ett avbrutet namnbyte kunde varken slutföras eller ångras.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were moved; the details say where.</source>
        <translation>
            <numerusform>%n fil flyttades; detaljerna visar vart.</numerusform>
            <numerusform>%n filer flyttades; detaljerna visar vart.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) now have their new names and the others their old ones, as other files hold names the rest need; the details name each.</source>
        <translation>
            <numerusform>%n fil har nu sitt nya namn och de övriga sina gamla, eftersom andra filer har namn som resten behöver; detaljerna nämner var och en.</numerusform>
            <numerusform>%n filer har nu sina nya namn och de övriga sina gamla, eftersom andra filer har namn som resten behöver; detaljerna nämner var och en.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of them were damaged and were read as far as they could be.</source>
        <translation>
            <numerusform>%n av anteckningarna var skadad och lästes så långt det gick.</numerusform>
            <numerusform>%n av anteckningarna var skadade och lästes så långt det gick.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: another program moved or deleted their folder, or another folder of the rename, while it ran, so the rename stopped.</source>
        <translation>
            <numerusform>%n fil bytte inte namn: ett annat program flyttade eller raderade dess mapp, eller en annan mapp i namnbytet, medan det pågick, så namnbytet stoppades.</numerusform>
            <numerusform>%n filer bytte inte namn: ett annat program flyttade eller raderade deras mapp, eller en annan mapp i namnbytet, medan det pågick, så namnbytet stoppades.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop Looking</source>
        <translation>Sluta leta</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) had their new names before it stopped.</source>
        <translation>
            <numerusform>%n fil hade fått sitt nya namn innan det stoppades.</numerusform>
            <numerusform>%n filer hade fått sina nya namn innan det stoppades.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 was not found again.</source>
        <translation>Mappen %1 hittades inte igen.</translation>
    </message>
    <message>
        <source>The folder %1 is now %2; the files are there.</source>
        <translation>Mappen %1 är nu %2; filerna finns där.</translation>
    </message>
</context>
<context>
    <name>IQImageSavingHelper</name>
    <message>
        <source>Its colour profile of %1 MB is more than a %2 file holds and was left out.</source>
        <translation>Dess färgprofil på %1 MB är mer än en %2-fil rymmer och utelämnades.</translation>
    </message>
    <message numerus="yes">
        <source>The picture is %1 x %2 pixels, too large for a %3 file: it holds at most %Ln pixels on each side.</source>
        <translation>
            <numerusform>Bilden är %1 x %2 pixlar, för stor för en %3-fil: den rymmer högst %Ln pixel på varje sida.</numerusform>
            <numerusform>Bilden är %1 x %2 pixlar, för stor för en %3-fil: den rymmer högst %Ln pixlar på varje sida.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQImageStampFrame</name>
    <message>
        <source>Select Stamp</source>
        <translation>Välj vattenstämpel</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Ta bort vattenstämpel</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Opacitet:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Skala:</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>av bildens bredd</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>av bildens höjd</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>av vattenstämpeln</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Vinkel:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Placering:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Överst till vänster</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Nederst till vänster</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Mitten</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Överst till höger</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Nederst till höger</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Överst i mitten</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Nederst i mitten</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Anpassad</translation>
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
        <translation>Det gick inte att öppna.</translation>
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
        <translation>Filen kunde inte skrivas helt.</translation>
    </message>
    <message>
        <source>The temporary file cannot be locked: %1</source>
        <translation>Den tillfälliga filen kan inte låsas: %1</translation>
    </message>
</context>
<context>
    <name>IQOutputReport</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Filen kan inte läsas.</translation>
    </message>
    <message>
        <source>This format cannot be written here.</source>
        <translation>Det här formatet kan inte skrivas här.</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>En GIF behöver minst 16 pixlar på varje sida.</translation>
    </message>
    <message>
        <source>The converted image could not be written.</source>
        <translation>Den konverterade bilden kunde inte skrivas.</translation>
    </message>
    <message>
        <source>... and %1 more (see the details).</source>
        <translation>... och %1 till (se detaljerna).</translation>
    </message>
</context>
<context>
    <name>IQReadableFile</name>
    <message>
        <source>This is a folder, not an image file.</source>
        <translation>Det här är en mapp, inte en bildfil.</translation>
    </message>
    <message>
        <source>This is a pipe, socket or device, not an image file.</source>
        <translation>Det här är en pipe, en socket eller en enhet, inte en bildfil.</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Prefix:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Suffix:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Nytt namn:</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Börja med:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Ursprungligt namn</translation>
    </message>
</context>
<context>
    <name>IQRenameJournal</name>
    <message>
        <source>too many files for one rename</source>
        <translation>för många filer för ett namnbyte</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>mappen kan inte skapas</translation>
    </message>
</context>
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>Läge:</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>Efter bredd</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>Efter höjd</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>Bredd:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixlar</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Höjd:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Upplösning:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>pixlar/tum</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Förstora små bilder</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Procent:</translation>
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
        <translation>Rotera:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Vänd:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vågrätt</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Lodrätt</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Rotera åt vänster</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Rotera åt höger</translation>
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
        <translation>av bildens bredd</translation>
    </message>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Teckensnitt:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>IDS_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>Fet</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Färg:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacitet:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Storlek:</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>Vinkel:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>Placering:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Överst till vänster</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Nederst till vänster</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Mitten</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Överst till höger</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Nederst till höger</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Överst i mitten</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Nederst i mitten</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Anpassad</translation>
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
        <translation>Det finns inte tillräckligt med minne för att koda VovU-filen.</translation>
    </message>
    <message>
        <source>The VovU encoder cannot encode this picture.</source>
        <translation>VovU-kodaren kan inte koda den här bilden.</translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>Eller</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Dra dina foton hit</translation>
    </message>
</context>
<context>
    <name>IQWorkerProgress</name>
    <message>
        <source>Stopping...</source>
        <translation>Stoppar...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Onlinehjälp</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Vanliga frågor om produkten</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Kontakta kundtjänst</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Språket har bytts. Starta om programmet.</translation>
    </message>
    <message>
        <source>The program could not be restarted. The new language will be used the next time you start it.</source>
        <translation>Programmet kunde inte startas om. Det nya språket används nästa gång du startar det.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Skrivare:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Inga skrivare hittades&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Sidorientering:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Stående</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggande</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Färgläge:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Gråskala</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Anpassa till sidan</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Det gick inte att skriva ut.</translation>
    </message>
    <message>
        <source>The PDF file could not be written.</source>
        <translation>Det gick inte att skriva PDF-filen.</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Välj plats för PDF-filen</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Färg:</translation>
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
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>IDS_SELECT_FOLDER</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>IDS_SAVE_FILE</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Välj vattenstämpel</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Det går inte att skriva %1</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Alla bilder</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Add Preset</source>
        <translation>Lägg till förinställning</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Ta bort förinställning</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Presets are unavailable: the preset database cannot be opened.</source>
        <translation>Förinställningar är inte tillgängliga: databasen med förinställningar kan inte öppnas.</translation>
    </message>
    <message>
        <source>This preset no longer exists.</source>
        <translation>Den här förinställningen finns inte längre.</translation>
    </message>
    <message>
        <source>This preset is damaged and cannot be loaded.</source>
        <translation>Den här förinställningen är skadad och kan inte läsas in.</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Spara förinställning</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Ange ett namn på förinställningen:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Ange ett namn på förinställningen.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Det finns redan en förinställning med det här namnet.</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>Det gick inte att spara förinställningen.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>Vill du ta bort den här förinställningen?</translation>
    </message>
    <message>
        <source>The preset could not be removed.</source>
        <translation>Det gick inte att ta bort förinställningen.</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn Off</source>
        <translation>Stäng av</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Slå på</translation>
    </message>
</context>
</TS>
