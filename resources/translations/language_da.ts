<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>File name</source>
        <translation>Filnavn</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Dokumenttype</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Filstørrelse</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Oprettet</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Ændret</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Billedstørrelse</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Eksponeringstid</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Blændetal</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brændvidde</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Eksempel</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaber</translation>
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
            <numerusform>Animationen er for stor til at blive konverteret: %Ln billede på %1 x %2 pixel. Højst %3 megapixel kan konverteres for alle billeder tilsammen.</numerusform>
            <numerusform>Animationen er for stor til at blive konverteret: %Ln billeder på %1 x %2 pixel. Højst %3 megapixel kan konverteres for alle billeder tilsammen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBatchConversion</name>
    <message>
        <source>Batch conversion stopped. Files written before the stop: %1.</source>
        <translation>Batchkonverteringen blev stoppet. Filer skrevet før stoppet: %1.</translation>
    </message>
    <message>
        <source>Batch conversion finished. Converted: %1 of %2. Files written: %3.</source>
        <translation>Batchkonverteringen er færdig. Konverteret: %1 af %2. Filer skrevet: %3.</translation>
    </message>
    <message>
        <source>%1 holds only the frames written before the stop.</source>
        <translation>%1 indeholder kun de billeder, der blev skrevet før stoppet.</translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>Ikke konverteret:</translation>
    </message>
    <message>
        <source>Not converted, or converted from damaged files:</source>
        <translation>Ikke konverteret, eller konverteret fra beskadigede filer:</translation>
    </message>
    <message>
        <source>Converted from damaged files:</source>
        <translation>Konverteret fra beskadigede filer:</translation>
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
        <translation>Gem i:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Konvertér</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>Overskriv eksisterende filer</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Varighed:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Billedtype</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Billedstørrelse</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Den valgte mappe findes ikke.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Du har ikke skrivetilladelse til den valgte mappe.</translation>
    </message>
    <message>
        <source>not converted: %1</source>
        <translation>konverteres ikke: %1</translation>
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
        <translation>Forudindstillinger</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Tilpas størrelse</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Rotér og spejlvend</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Tekstvandmærke</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Billedvandmærke</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Ramme</translation>
    </message>
</context>
<context>
    <name>IQBatchRenameDialog</name>
    <message>
        <source>Option:</source>
        <translation>Indstilling:</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>Omdøb filerne direkte.</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>Omdøb og kopiér filerne til en mappe.</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Batchomdøbning</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Præfiks:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Suffiks:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Nyt navn:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Oprindeligt navn</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Start med:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nyt navn</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Den valgte mappe findes ikke.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Du har ikke skrivetilladelse til den valgte mappe.</translation>
    </message>
    <message>
        <source>A file of this name already exists; the next free name is used.</source>
        <translation>Der findes allerede en fil med dette navn; det næste ledige navn bruges.</translation>
    </message>
</context>
<context>
    <name>IQBatchSourceCheck</name>
    <message>
        <source>The new name, prefix or suffix holds a folder separator.</source>
        <translation>Det nye navn, præfikset eller suffikset indeholder et mappeskilletegn.</translation>
    </message>
    <message>
        <source>The file cannot be read as an image.</source>
        <translation>Filen kan ikke læses som et billede.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln frames; at most %1 are written as separate pictures. Convert it to GIF or VovU to keep it as an animation.</source>
        <translation>
            <numerusform>Filen indeholder %Ln billede; højst %1 skrives som separate billeder. Konvertér den til GIF eller VovU for at beholde den som animation.</numerusform>
            <numerusform>Filen indeholder %Ln billeder; højst %1 skrives som separate billeder. Konvertér den til GIF eller VovU for at beholde den som animation.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBorderFrame</name>
    <message>
        <source>IDS_BORDER_WIDTH</source>
        <translation>Bredde:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Farve:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Uigennemsigtighed:</translation>
    </message>
</context>
<context>
    <name>IQChildReader</name>
    <message numerus="yes">
        <source>The file could not be read within %n seconds.</source>
        <translation>
            <numerusform>Filen kunne ikke læses inden for %n sekund.</numerusform>
            <numerusform>Filen kunne ikke læses inden for %n sekunder.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file needs more than %1 MB to be read.</source>
        <translation>Filen kræver mere end %1 MB for at blive læst.</translation>
    </message>
    <message>
        <source>The reader failed on this file.</source>
        <translation>Læseren fejlede på denne fil.</translation>
    </message>
    <message>
        <source>The reader for this kind of file could not be started.</source>
        <translation>Læseren til denne filtype kunne ikke startes.</translation>
    </message>
</context>
<context>
    <name>IQConvertThread</name>
    <message>
        <source>No output folder is chosen.</source>
        <translation>Der er ikke valgt en outputmappe.</translation>
    </message>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>Billedet kræver mere end %1 MB hukommelse for at blive læst.</translation>
    </message>
    <message>
        <source>This format is not written in a batch.</source>
        <translation>Dette format skrives ikke ved batchbehandling.</translation>
    </message>
    <message>
        <source>The converted file cannot be written.</source>
        <translation>Den konverterede fil kan ikke skrives.</translation>
    </message>
    <message>
        <source>The converted file cannot be written: %1</source>
        <translation>Den konverterede fil kan ikke skrives: %1</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>En GIF skal have mindst 16 pixel på hver side.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 frames cannot be read and are left out.</source>
        <translation>
            <numerusform>%n af %1 billeder kan ikke læses og er udeladt.</numerusform>
            <numerusform>%n af %1 billeder kan ikke læses og er udeladt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQCropDialog</name>
    <message>
        <source>Crop</source>
        <translation>Beskær</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Markering</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Bredde:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Højde:</translation>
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
        <translation>Forhold</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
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
        <translation>Filen er beskadiget: en del af billedet mangler.</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Den aktuelle fil kan ikke åbnes. Den er enten beskadiget eller ikke understøttet.</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Batchkonvertering</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Eksportér PDF</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Ikonværktøj</translation>
    </message>
    <message>
        <source>AI Super Resolution</source>
        <translation>AI-superopløsning</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Beskær</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>Hold nede for at vise det oprindelige billede.</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Are you sure you want to remove it? (The original file will be retained.)</source>
        <translation>Er du sikker på, at du vil fjerne den? (Den oprindelige fil bevares.)</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Vis ikke igen</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>Filen kunne ikke eksporteres.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertér</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>Billedets bredde og højde er ikke ens. Tilpas størrelsen, og prøv igen.</translation>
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
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>Indstilling:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>Eksportér aktuel frame</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>Eksportér alle frames</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>Eksportér animation</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Varighed:</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Gem i:</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>Anvend konverteringsindstillinger</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Den valgte mappe findes ikke.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Du har ikke skrivetilladelse til den valgte mappe.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 findes allerede. Vil du erstatte den?</translation>
    </message>
</context>
<context>
    <name>IQExportJob</name>
    <message>
        <source>Files written: %1.</source>
        <translation>Filer skrevet: %1.</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>Eksporten er færdig.</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Filen kunne ikke skrives: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>IQFileCost</name>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>Billedet kræver mere end %1 MB hukommelse for at blive læst.</translation>
    </message>
    <message>
        <source>The image holds far more picture data than its size needs, so it is not read.</source>
        <translation>Billedet indeholder langt flere billeddata, end dets størrelse behøver, så det læses ikke.</translation>
    </message>
    <message numerus="yes">
        <source>The JPEG file is made of more than %n scans, far more than a picture needs, so it is not read.</source>
        <translation>
            <numerusform>JPEG-filen består af mere end %n scanning, langt flere end et billede behøver, så den læses ikke.</numerusform>
            <numerusform>JPEG-filen består af mere end %n scanninger, langt flere end et billede behøver, så den læses ikke.</numerusform>
        </translation>
    </message>
    <message>
        <source>The compressed SVG file unpacks to more than %1 MB, so it is not read.</source>
        <translation>Den komprimerede SVG-fil pakkes ud til mere end %1 MB, så den læses ikke.</translation>
    </message>
    <message>
        <source>The MNG file draws more than %1 megapixels without a pause (its pictures and loops together), so it is not read.</source>
        <translation>MNG-filen tegner mere end %1 megapixel uden pause (dens billeder og løkker tilsammen), så den læses ikke.</translation>
    </message>
    <message numerus="yes">
        <source>The ICNS file is made of more than %n blocks, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>ICNS-filen består af mere end %n blok, langt flere end et ikon behøver, så den læses ikke.</numerusform>
            <numerusform>ICNS-filen består af mere end %n blokke, langt flere end et ikon behøver, så den læses ikke.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The ICO file lists more than %n pictures, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>ICO-filen angiver mere end %n billede, langt flere end et ikon behøver, så den læses ikke.</numerusform>
            <numerusform>ICO-filen angiver mere end %n billeder, langt flere end et ikon behøver, så den læses ikke.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A page of the TIFF file is made of JPEG strips or tiles that together have more scans than the %n a picture of its size may have, so it is not read.</source>
        <translation>
            <numerusform>En side i TIFF-filen består af JPEG-strimler eller -fliser, som tilsammen har flere scanninger, end et billede af dens størrelse må have (højst %n), så den læses ikke.</numerusform>
            <numerusform>En side i TIFF-filen består af JPEG-strimler eller -fliser, som tilsammen har flere scanninger, end et billede af dens størrelse må have (højst %n), så den læses ikke.</numerusform>
        </translation>
    </message>
    <message>
        <source>The image&apos;s texts, colour profiles and camera data come to at least %1 MB as they are read, more than the %2 MB a picture may carry, so it is not read.</source>
        <translation>Billedets tekster, farveprofiler og kameradata fylder mindst %1 MB, når de læses, mere end de %2 MB et billede må have med, så det læses ikke.</translation>
    </message>
    <message>
        <source>The TIFF file is cut into %1 strips or tiles, far more than a picture of its size needs, so it is not read.</source>
        <translation>TIFF-filen er delt i %1 strimler eller fliser, langt flere end et billede af dens størrelse behøver, så den læses ikke.</translation>
    </message>
    <message>
        <source>One of the image&apos;s texts or camera data is larger than the %1 MB a reader takes in one piece, so it is not read.</source>
        <translation>En af billedets tekster eller kameradata er større end de %1 MB, en læser tager i ét stykke, så det læses ikke.</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>Include icon size:</source>
        <translation>Medtag ikonstørrelser:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>Kvaliteten kan være lav.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Ikonværktøj</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Gem ikon</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Kunne ikke gemme.</translation>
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
        <translation>Konvertér</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Batchomdøbning</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Konvertér valgte billeder</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Konvertér alle billeder</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>%1 er stadig skjult som %2</translation>
    </message>
    <message>
        <source>The record is kept as %1.</source>
        <translation>Optegnelsen er gemt som %1.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was set aside unread, as it does not describe a rename this program made.</source>
        <translation>Optegnelsen af en afbrudt omdøbning er lagt til side ulæst, da den ikke beskriver en omdøbning foretaget af dette program.</translation>
    </message>
    <message>
        <source>No file was renamed: the plan that lets a rename cut short be finished or undone could not be saved in %1 (%2).</source>
        <translation>Ingen filer blev omdøbt: planen, der gør det muligt at gøre en afbrudt omdøbning færdig eller fortryde den, kunne ikke gemmes i %1 (%2).</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been finished: %n file(s) were given their new names.</source>
        <translation>
            <numerusform>En afbrudt omdøbning er gjort færdig: %n fil har fået sit nye navn.</numerusform>
            <numerusform>En afbrudt omdøbning er gjort færdig: %n filer har fået deres nye navne.</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short after every file had its new name, so no file had to move.</source>
        <translation>En omdøbning blev afbrudt, da hver fil allerede havde sit nye navn, så ingen fil skulle flyttes.</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been undone: %n file(s) were given their old names back.</source>
        <translation>
            <numerusform>En afbrudt omdøbning er fortrudt: %n fil har fået sit gamle navn tilbage.</numerusform>
            <numerusform>En afbrudt omdøbning er fortrudt: %n filer har fået deres gamle navne tilbage.</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short before any file had moved, so no file had to move.</source>
        <translation>En omdøbning blev afbrudt, før nogen fil var flyttet, så ingen fil skulle flyttes.</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message numerus="yes">
        <source>%n renames were cut short.</source>
        <translation>
            <numerusform>%n omdøbning blev afbrudt.</numerusform>
            <numerusform>%n omdøbninger blev afbrudt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their new names.</source>
        <translation>
            <numerusform>%n fil fik sit nye navn.</numerusform>
            <numerusform>%n filer fik deres nye navne.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their old names back.</source>
        <translation>
            <numerusform>%n fil fik sit gamle navn tilbage.</numerusform>
            <numerusform>%n filer fik deres gamle navne tilbage.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) were set aside unread, as they do not describe a rename this program made.</source>
        <translation>
            <numerusform>%n registrering blev lagt til side ulæst, da den ikke beskriver en omdøbning, som dette program har foretaget.</numerusform>
            <numerusform>%n registreringer blev lagt til side ulæst, da de ikke beskriver en omdøbning, som dette program har foretaget.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be renamed.</source>
        <translation>
            <numerusform>%n fil kunne ikke omdøbes.</numerusform>
            <numerusform>%n filer kunne ikke omdøbes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them stay under a hidden name until the next start or rename tries again to put them back.</source>
        <translation>
            <numerusform>%n af dem bliver under et skjult navn, til næste start eller omdøbning prøver at flytte den tilbage.</numerusform>
            <numerusform>%n af dem bliver under et skjult navn, til næste start eller omdøbning prøver at flytte dem tilbage.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) named in a record set aside stay under a hidden name; the details say where.</source>
        <translation>
            <numerusform>%n fil, som en tilsidelagt optegnelse nævner, bliver under et skjult navn; detaljerne siger hvor.</numerusform>
            <numerusform>%n filer, som en tilsidelagt optegnelse nævner, bliver under skjulte navne; detaljerne siger hvor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as they were no longer there: another program moved or deleted them.</source>
        <translation>
            <numerusform>%n fil blev ikke omdøbt, da den ikke længere var der: et andet program har flyttet eller slettet den.</numerusform>
            <numerusform>%n filer blev ikke omdøbt, da de ikke længere var der: et andet program har flyttet eller slettet dem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their new name would be longer than the file system allows.</source>
        <translation>
            <numerusform>%n fil blev ikke omdøbt, da dens nye navn ville være længere, end filsystemet tillader.</numerusform>
            <numerusform>%n filer blev ikke omdøbt, da deres nye navne ville være længere, end filsystemet tillader.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as another file took their new name meanwhile.</source>
        <translation>
            <numerusform>%n fil blev ikke omdøbt, da en anden fil imens har taget dens nye navn.</numerusform>
            <numerusform>%n filer blev ikke omdøbt, da andre filer imens har taget deres nye navne.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as you have no rights to change their folder.</source>
        <translation>
            <numerusform>%n fil blev ikke omdøbt, da du ikke har rettigheder til at ændre dens mappe.</numerusform>
            <numerusform>%n filer blev ikke omdøbt, da du ikke har rettigheder til at ændre deres mappe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their folder is read-only.</source>
        <translation>
            <numerusform>%n fil blev ikke omdøbt, da dens mappe er skrivebeskyttet.</numerusform>
            <numerusform>%n filer blev ikke omdøbt, da deres mappe er skrivebeskyttet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk is full.</source>
        <translation>
            <numerusform>%n fil blev ikke omdøbt, da disken er fuld.</numerusform>
            <numerusform>%n filer blev ikke omdøbt, da disken er fuld.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk could not be read or written.</source>
        <translation>
            <numerusform>%n fil blev ikke omdøbt, da disken ikke kunne læses eller skrives.</numerusform>
            <numerusform>%n filer blev ikke omdøbt, da disken ikke kunne læses eller skrives.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: %1.</source>
        <translation>
            <numerusform>%n fil blev ikke omdøbt: %1.</numerusform>
            <numerusform>%n filer blev ikke omdøbt: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 keeps its name</source>
        <translation>%1 beholder sit navn</translation>
    </message>
    <message>
        <source>%1 is now %2</source>
        <translation>%1 er nu %2</translation>
    </message>
    <message>
        <source>%1 was not found where it was; the next start or rename looks for it there again</source>
        <translation>%1 blev ikke fundet, hvor den var; næste start eller omdøbning leder efter den der igen</translation>
    </message>
    <message>
        <source>%1 was found under none of its names</source>
        <translation>%1 blev ikke fundet under nogen af sine navne</translation>
    </message>
    <message>
        <source>%1 was found under none of its names; %2 may be it, saved over by another program</source>
        <translation>%1 blev ikke fundet under nogen af sine navne; %2 kan være den, gemt oven i af et andet program</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not found where they were, as their folder is gone, moved, empty or on a disk that is not mounted. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>%n fil blev ikke fundet, hvor den var, da dens mappe er væk, flyttet, tom eller på en disk, der ikke er monteret. Optegnelsen beholdes, og næste start eller omdøbning leder efter den der igen; detaljerne siger, hvor den var.</numerusform>
            <numerusform>%n filer blev ikke fundet, hvor de var, da deres mappe er væk, flyttet, tom eller på en disk, der ikke er monteret. Optegnelsen beholdes, og næste start eller omdøbning leder efter dem der igen; detaljerne siger, hvor de var.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as other files hold both their names; the next start or rename tries again.</source>
        <translation>
            <numerusform>%n fil bliver under et skjult navn, da andre filer har begge dens navne; næste start eller omdøbning prøver igen.</numerusform>
            <numerusform>%n filer bliver under skjulte navne, da andre filer har begge deres navne; næste start eller omdøbning prøver igen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are out of reach: another folder or disk now stands where their folder was. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>%n fil er uden for rækkevidde: en anden mappe eller disk står nu, hvor dens mappe var. Registreringen beholdes, og næste start eller omdøbning leder efter den der igen; detaljerne siger, hvor den var.</numerusform>
            <numerusform>%n filer er uden for rækkevidde: en anden mappe eller disk står nu, hvor deres mappe var. Registreringen beholdes, og næste start eller omdøbning leder efter dem der igen; detaljerne siger, hvor de var.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as their disk is read-only; the next start or rename tries again.</source>
        <translation>
            <numerusform>%n fil forbliver under et skjult navn, da dens disk er skrivebeskyttet; næste start eller omdøbning prøver igen.</numerusform>
            <numerusform>%n filer forbliver under et skjult navn, da deres disk er skrivebeskyttet; næste start eller omdøbning prøver igen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were found under none of their names: another program moved or deleted them; the details name them.</source>
        <translation>
            <numerusform>%n fil blev ikke fundet under nogen af sine navne: et andet program flyttede eller slettede den; detaljerne nævner den.</numerusform>
            <numerusform>%n filer blev ikke fundet under nogen af deres navne: et andet program flyttede eller slettede dem; detaljerne nævner dem.</numerusform>
        </translation>
    </message>
    <message>
        <source>If their folder was deleted for good, Stop Looking sets the record aside.</source>
        <translation>Er deres mappe slettet for altid, lægger »Stop med at lede« optegnelsen til side.</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was damaged and was read as far as it could be; the files it had hidden were looked for by their hidden names.</source>
        <translation>Optegnelsen over en afbrudt omdøbning var beskadiget og blev læst så langt, det var muligt; de filer, den havde skjult, blev søgt efter ud fra deres skjulte navne.</translation>
    </message>
    <message>
        <source>A rename that was cut short could not be put right yet.</source>
        <translation>En afbrudt omdøbning kunne ikke rettes op endnu.</translation>
    </message>
    <message>
        <source>A rename that was cut short could be neither finished nor undone.</source>
        <translation>En afbrudt omdøbning kunne hverken gøres færdig eller fortrydes.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were moved; the details say where.</source>
        <translation>
            <numerusform>%n fil blev flyttet; detaljerne siger hvorhen.</numerusform>
            <numerusform>%n filer blev flyttet; detaljerne siger hvorhen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) now have their new names and the others their old ones, as other files hold names the rest need; the details name each.</source>
        <translation>
            <numerusform>%n fil har nu sit nye navn og de øvrige deres gamle, da andre filer har navne, som resten skal bruge; detaljerne nævner hver enkelt.</numerusform>
            <numerusform>%n filer har nu deres nye navne og de øvrige deres gamle, da andre filer har navne, som resten skal bruge; detaljerne nævner hver enkelt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of them were damaged and were read as far as they could be.</source>
        <translation>
            <numerusform>%n optegnelse af dem var beskadiget og blev læst så langt, det var muligt.</numerusform>
            <numerusform>%n optegnelser af dem var beskadigede og blev læst så langt, det var muligt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: another program moved or deleted their folder, or another folder of the rename, while it ran, so the rename stopped.</source>
        <translation>
            <numerusform>%n fil blev ikke omdøbt: et andet program flyttede eller slettede dens mappe, eller en anden mappe i omdøbningen, mens den kørte, så omdøbningen stoppede.</numerusform>
            <numerusform>%n filer blev ikke omdøbt: et andet program flyttede eller slettede deres mappe, eller en anden mappe i omdøbningen, mens den kørte, så omdøbningen stoppede.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop Looking</source>
        <translation>Stop med at lede</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) had their new names before it stopped.</source>
        <translation>
            <numerusform>%n fil havde fået sit nye navn, før den stoppede.</numerusform>
            <numerusform>%n filer havde fået deres nye navne, før den stoppede.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 was not found again.</source>
        <translation>Mappen %1 blev ikke fundet igen.</translation>
    </message>
    <message>
        <source>The folder %1 is now %2; the files are there.</source>
        <translation>Mappen %1 er nu %2; filerne er der.</translation>
    </message>
</context>
<context>
    <name>IQImageSavingHelper</name>
    <message>
        <source>Its colour profile of %1 MB is more than a %2 file holds and was left out.</source>
        <translation>Dens farveprofil på %1 MB er mere, end en %2-fil kan rumme, og blev udeladt.</translation>
    </message>
    <message numerus="yes">
        <source>The picture is %1 x %2 pixels, too large for a %3 file: it holds at most %Ln pixels on each side.</source>
        <translation>
            <numerusform>Billedet er %1 x %2 pixel, for stort til en %3-fil: den kan højst rumme %Ln pixel på hver side.</numerusform>
            <numerusform>Billedet er %1 x %2 pixel, for stort til en %3-fil: den kan højst rumme %Ln pixel på hver side.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQImageStampFrame</name>
    <message>
        <source>Select Stamp</source>
        <translation>Vælg vandmærke</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Fjern vandmærke</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Uigennemsigtighed:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Skalering:</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>af billedets bredde</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>af billedets højde</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>af vandmærket</translation>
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
        <translation>Øverst til venstre</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Nederst til venstre</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Midten</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Øverst til højre</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Nederst til højre</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Øverst i midten</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Nederst i midten</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Brugerdefineret</translation>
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
        <translation>Åbning mislykkedes.</translation>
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
        <translation>Filen kunne ikke skrives helt.</translation>
    </message>
    <message>
        <source>The temporary file cannot be locked: %1</source>
        <translation>Den midlertidige fil kan ikke låses: %1</translation>
    </message>
</context>
<context>
    <name>IQOutputReport</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Filen kan ikke læses.</translation>
    </message>
    <message>
        <source>This format cannot be written here.</source>
        <translation>Dette format kan ikke skrives her.</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>En GIF skal have mindst 16 pixel på hver side.</translation>
    </message>
    <message>
        <source>The converted image could not be written.</source>
        <translation>Det konverterede billede kunne ikke skrives.</translation>
    </message>
    <message>
        <source>... and %1 more (see the details).</source>
        <translation>... og %1 mere (se detaljerne).</translation>
    </message>
</context>
<context>
    <name>IQReadableFile</name>
    <message>
        <source>This is a folder, not an image file.</source>
        <translation>Dette er en mappe, ikke en billedfil.</translation>
    </message>
    <message>
        <source>This is a pipe, socket or device, not an image file.</source>
        <translation>Dette er en pipe, en socket eller en enhed, ikke en billedfil.</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Præfiks:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Suffiks:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Nyt navn:</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Start med:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Oprindeligt navn</translation>
    </message>
</context>
<context>
    <name>IQRenameJournal</name>
    <message>
        <source>too many files for one rename</source>
        <translation>for mange filer til én omdøbning</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>mappen kan ikke oprettes</translation>
    </message>
</context>
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>Tilstand:</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>Efter bredde</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>Efter højde</translation>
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
        <translation>Bredde:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Højde:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Opløsning:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>pixels/tomme</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Forstør små billeder</translation>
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
        <translation>Rotér:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Spejlvend:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vandret</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Lodret</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Rotér til venstre</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Rotér til højre</translation>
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
        <translation>af billedets bredde</translation>
    </message>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Skrifttype:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Typografi:</translation>
    </message>
    <message>
        <source>IDS_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>Fed</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Farve:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Uigennemsigtighed:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Størrelse:</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>Automatisk</translation>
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
        <translation>Øverst til venstre</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Nederst til venstre</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Midten</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Øverst til højre</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Nederst til højre</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Øverst i midten</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Nederst i midten</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Brugerdefineret</translation>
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
        <translation>Der er ikke nok hukommelse til at kode VovU-filen.</translation>
    </message>
    <message>
        <source>The VovU encoder cannot encode this picture.</source>
        <translation>VovU-koderen kan ikke kode dette billede.</translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>Eller</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Træk dine fotos hertil</translation>
    </message>
</context>
<context>
    <name>IQWorkerProgress</name>
    <message>
        <source>Stopping...</source>
        <translation>Stopper...</translation>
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
        <translation>Minimer</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Onlinehjælp</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Ofte stillede spørgsmål om produktet</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Kontakt kundeservice</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Sproget er skiftet. Genstart programmet.</translation>
    </message>
    <message>
        <source>The program could not be restarted. The new language will be used the next time you start it.</source>
        <translation>Programmet kunne ikke genstartes. Det nye sprog bruges, næste gang du starter det.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Ingen printere fundet&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Sideretning:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Stående</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggende</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Farvetilstand:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Gråtoner</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Tilpas til siden</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Udskrivningen mislykkedes.</translation>
    </message>
    <message>
        <source>The PDF file could not be written.</source>
        <translation>PDF-filen kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Vælg placering af PDF-filen</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farve:</translation>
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
        <translation>Åbn fil</translation>
    </message>
    <message>
        <source>IDS_SELECT_FOLDER</source>
        <translation>Vælg mappe</translation>
    </message>
    <message>
        <source>IDS_SAVE_FILE</source>
        <translation>Gem fil</translation>
    </message>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Vælg vandmærke</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Kan ikke skrive %1</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Alle billeder</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Add Preset</source>
        <translation>Tilføj forudindstilling</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Fjern forudindstilling</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Brugerdefineret</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Presets are unavailable: the preset database cannot be opened.</source>
        <translation>Forudindstillinger er ikke tilgængelige: databasen med forudindstillinger kan ikke åbnes.</translation>
    </message>
    <message>
        <source>This preset no longer exists.</source>
        <translation>Denne forudindstilling findes ikke længere.</translation>
    </message>
    <message>
        <source>This preset is damaged and cannot be loaded.</source>
        <translation>Denne forudindstilling er beskadiget og kan ikke indlæses.</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Gem forudindstilling</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Angiv et navn til forudindstillingen:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Angiv et navn til forudindstillingen.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Der findes allerede en forudindstilling med dette navn.</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>Forudindstillingen kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>Vil du fjerne denne forudindstilling?</translation>
    </message>
    <message>
        <source>The preset could not be removed.</source>
        <translation>Forudindstillingen kunne ikke fjernes.</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn Off</source>
        <translation>Slå fra</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Slå til</translation>
    </message>
</context>
</TS>
