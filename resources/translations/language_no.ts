<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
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
        <translation>Opprettet</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Endret</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildestørrelse</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Produsent</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Eksponeringstid</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Blendertall</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Blits</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brennvidde</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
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
        <translation>Animasjon</translation>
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
            <numerusform>Animasjonen er for stor til å konverteres: %Ln bilde på %1 x %2 piksler. Høyst %3 megapiksler kan konverteres for alle bildene til sammen.</numerusform>
            <numerusform>Animasjonen er for stor til å konverteres: %Ln bilder på %1 x %2 piksler. Høyst %3 megapiksler kan konverteres for alle bildene til sammen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBatchConversion</name>
    <message>
        <source>Batch conversion stopped. Files written before the stop: %1.</source>
        <translation>Satsvis konvertering stoppet. Filer skrevet før stopp: %1.</translation>
    </message>
    <message>
        <source>Batch conversion finished. Converted: %1 of %2. Files written: %3.</source>
        <translation>Satsvis konvertering fullført. Konvertert: %1 av %2. Filer skrevet: %3.</translation>
    </message>
    <message>
        <source>%1 holds only the frames written before the stop.</source>
        <translation>%1 inneholder bare animasjonsbildene som ble skrevet før stopp.</translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>Ikke konvertert:</translation>
    </message>
    <message>
        <source>Not converted, or converted from damaged files:</source>
        <translation>Ikke konvertert, eller konvertert fra skadede filer:</translation>
    </message>
    <message>
        <source>Converted from damaged files:</source>
        <translation>Konvertert fra skadede filer:</translation>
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
        <translation>Satsvis konvertering</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Utdata:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Velg</translation>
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
        <translation>Konverter</translation>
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
        <translation>Varighet:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Bildetype</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Bildestørrelse</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Den valgte mappen finnes ikke.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Du har ikke skrivetilgang til mappen du valgte.</translation>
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
        <translation>Forhåndsinnstillinger</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativer</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Endre størrelse</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Roter og speilvend</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Tekstvannmerke</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Bildevannmerke</translation>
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
        <translation>Gi filene nye navn direkte.</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>Gi nye navn og kopier til en mappe.</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Satsvis nytt navn</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Velg</translation>
    </message>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Prefiks:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Suffiks:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Nytt navn:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Opprinnelig navn</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Start med:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nytt navn</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Den valgte mappen finnes ikke.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Du har ikke skrivetilgang til mappen du valgte.</translation>
    </message>
    <message>
        <source>A file of this name already exists; the next free name is used.</source>
        <translation>Det finnes allerede en fil med dette navnet; det neste ledige navnet brukes.</translation>
    </message>
</context>
<context>
    <name>IQBatchSourceCheck</name>
    <message>
        <source>The new name, prefix or suffix holds a folder separator.</source>
        <translation>Det nye navnet, prefikset eller suffikset inneholder et mappeskilletegn.</translation>
    </message>
    <message>
        <source>The file cannot be read as an image.</source>
        <translation>Filen kan ikke leses som et bilde.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln frames; at most %1 are written as separate pictures. Convert it to GIF or VovU to keep it as an animation.</source>
        <translation>
            <numerusform>Filen inneholder %Ln bilde; høyst %1 skrives som separate bilder. Konverter den til GIF eller VovU for å beholde den som animasjon.</numerusform>
            <numerusform>Filen inneholder %Ln bilder; høyst %1 skrives som separate bilder. Konverter den til GIF eller VovU for å beholde den som animasjon.</numerusform>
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
        <translation>piksler</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Farge:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Dekkevne:</translation>
    </message>
</context>
<context>
    <name>IQChildReader</name>
    <message numerus="yes">
        <source>The file could not be read within %n seconds.</source>
        <translation>
            <numerusform>Filen kunne ikke leses innen %n sekund.</numerusform>
            <numerusform>Filen kunne ikke leses innen %n sekunder.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file needs more than %1 MB to be read.</source>
        <translation>Filen trenger mer enn %1 MB for å leses.</translation>
    </message>
    <message>
        <source>The reader failed on this file.</source>
        <translation>Leseren mislyktes med denne filen.</translation>
    </message>
    <message>
        <source>The reader for this kind of file could not be started.</source>
        <translation>Leseren for denne filtypen kunne ikke startes.</translation>
    </message>
</context>
<context>
    <name>IQConvertThread</name>
    <message>
        <source>No output folder is chosen.</source>
        <translation>Ingen utdatamappe er valgt.</translation>
    </message>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>Bildet trenger mer enn %1 MB minne for å bli lest.</translation>
    </message>
    <message>
        <source>This format is not written in a batch.</source>
        <translation>Dette formatet skrives ikke ved satsvis behandling.</translation>
    </message>
    <message>
        <source>The converted file cannot be written.</source>
        <translation>Den konverterte filen kan ikke skrives.</translation>
    </message>
    <message>
        <source>The converted file cannot be written: %1</source>
        <translation>Den konverterte filen kan ikke skrives: %1</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>En GIF må ha minst 16 piksler på hver side.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 frames cannot be read and are left out.</source>
        <translation>
            <numerusform>%n av %1 animasjonsbilder kan ikke leses og er utelatt.</numerusform>
            <numerusform>%n av %1 animasjonsbilder kan ikke leses og er utelatt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQCropDialog</name>
    <message>
        <source>Crop</source>
        <translation>Beskjær</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Utvalg</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Bredde:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Høyde:</translation>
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
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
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
        <translation>Filen er skadet: en del av bildet mangler.</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Den gjeldende filen kan ikke åpnes. Den er enten skadet eller støttes ikke.</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Satsvis konvertering</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Eksporter PDF</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Ikonverktøy</translation>
    </message>
    <message>
        <source>AI Super Resolution</source>
        <translation>KI-superoppløsning</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Beskjær</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>Hold inne for å vise originalbildet.</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Are you sure you want to remove it? (The original file will be retained.)</source>
        <translation>Er du sikker på at du vil fjerne det? (Originalfilen beholdes.)</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Ikke vis igjen</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>Kunne ikke eksportere filen.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konverter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>Bildets bredde og høyde er ikke like. Endre størrelsen, og prøv igjen.</translation>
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
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>Alternativ:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Velg</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>Eksporter gjeldende animasjonsbilde</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>Eksporter alle animasjonsbilder</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>Eksporter animasjon</translation>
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
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Varighet:</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Utdata:</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>Bruk konverteringsinnstillinger</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Den valgte mappen finnes ikke.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Du har ikke skrivetilgang til mappen du valgte.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 finnes allerede. Vil du erstatte den?</translation>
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
        <translation>Eksporten er fullført.</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Filen kunne ikke skrives: %1</translation>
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
        <translation>Bildet trenger mer enn %1 MB minne for å bli lest.</translation>
    </message>
    <message>
        <source>The image holds far more picture data than its size needs, so it is not read.</source>
        <translation>Bildet inneholder langt mer bildedata enn størrelsen trenger, så det leses ikke.</translation>
    </message>
    <message numerus="yes">
        <source>The JPEG file is made of more than %n scans, far more than a picture needs, so it is not read.</source>
        <translation>
            <numerusform>JPEG-filen består av mer enn %n skanning, langt flere enn et bilde trenger, så den leses ikke.</numerusform>
            <numerusform>JPEG-filen består av mer enn %n skanninger, langt flere enn et bilde trenger, så den leses ikke.</numerusform>
        </translation>
    </message>
    <message>
        <source>The compressed SVG file unpacks to more than %1 MB, so it is not read.</source>
        <translation>Den komprimerte SVG-filen pakkes ut til mer enn %1 MB, så den leses ikke.</translation>
    </message>
    <message>
        <source>The MNG file draws more than %1 megapixels without a pause (its pictures and loops together), so it is not read.</source>
        <translation>MNG-filen tegner mer enn %1 megapiksler uten pause (bildene og løkkene til sammen), så den leses ikke.</translation>
    </message>
    <message numerus="yes">
        <source>The ICNS file is made of more than %n blocks, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>ICNS-filen består av mer enn %n blokk, langt flere enn et ikon trenger, så den leses ikke.</numerusform>
            <numerusform>ICNS-filen består av mer enn %n blokker, langt flere enn et ikon trenger, så den leses ikke.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The ICO file lists more than %n pictures, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>ICO-filen lister opp mer enn %n bilde, langt flere enn et ikon trenger, så den leses ikke.</numerusform>
            <numerusform>ICO-filen lister opp mer enn %n bilder, langt flere enn et ikon trenger, så den leses ikke.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A page of the TIFF file is made of JPEG strips or tiles that together have more scans than the %n a picture of its size may have, so it is not read.</source>
        <translation>
            <numerusform>En side i TIFF-filen består av JPEG-striper eller -fliser som til sammen har flere skanninger enn et bilde av dens størrelse kan ha (høyst %n), så den leses ikke.</numerusform>
            <numerusform>En side i TIFF-filen består av JPEG-striper eller -fliser som til sammen har flere skanninger enn et bilde av dens størrelse kan ha (høyst %n), så den leses ikke.</numerusform>
        </translation>
    </message>
    <message>
        <source>The image&apos;s texts, colour profiles and camera data come to at least %1 MB as they are read, more than the %2 MB a picture may carry, so it is not read.</source>
        <translation>Bildets tekster, fargeprofiler og kameradata utgjør minst %1 MB når de leses, mer enn de %2 MB et bilde kan ha med seg, så det leses ikke.</translation>
    </message>
    <message>
        <source>The TIFF file is cut into %1 strips or tiles, far more than a picture of its size needs, so it is not read.</source>
        <translation>TIFF-filen er delt i %1 striper eller fliser, langt flere enn et bilde av denne størrelsen trenger, så den leses ikke.</translation>
    </message>
    <message>
        <source>One of the image&apos;s texts or camera data is larger than the %1 MB a reader takes in one piece, so it is not read.</source>
        <translation>En av bildets tekster eller kameradata er større enn de %1 MB en leser tar i ett stykke, så det leses ikke.</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>Include icon size:</source>
        <translation>Ta med ikonstørrelser:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>Kvaliteten kan bli lav.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Ikonverktøy</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Lagre ikon</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Lagringen mislyktes.</translation>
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
        <translation>Konverter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Satsvis nytt navn</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Konverter valgte bilder</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Konverter alle bilder</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message numerus="yes">
        <source>%n Photo(s)</source>
        <translation>
            <numerusform>%n bilde</numerusform>
            <numerusform>%n bilder</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is still hidden as %2</source>
        <translation>%1 er fortsatt skjult som %2</translation>
    </message>
    <message>
        <source>The record is kept as %1.</source>
        <translation>Opptegnelsen er tatt vare på som %1.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was set aside unread, as it does not describe a rename this program made.</source>
        <translation>Opptegnelsen av en avbrutt omdøping ble lagt til side uten å leses, fordi den ikke beskriver en omdøping gjort av dette programmet.</translation>
    </message>
    <message>
        <source>No file was renamed: the plan that lets a rename cut short be finished or undone could not be saved in %1 (%2).</source>
        <translation>Ingen filer ble omdøpt: planen som lar en avbrutt omdøping fullføres eller angres, kunne ikke lagres i %1 (%2).</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been finished: %n file(s) were given their new names.</source>
        <translation>
            <numerusform>En avbrutt omdøping er fullført: %n fil har fått sitt nye navn.</numerusform>
            <numerusform>En avbrutt omdøping er fullført: %n filer har fått sine nye navn.</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short after every file had its new name, so no file had to move.</source>
        <translation>En omdøping ble avbrutt da hver fil allerede hadde sitt nye navn, så ingen fil måtte flyttes.</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been undone: %n file(s) were given their old names back.</source>
        <translation>
            <numerusform>En avbrutt omdøping er angret: %n fil har fått sitt gamle navn tilbake.</numerusform>
            <numerusform>En avbrutt omdøping er angret: %n filer har fått sine gamle navn tilbake.</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short before any file had moved, so no file had to move.</source>
        <translation>En omdøping ble avbrutt før noen fil var flyttet, så ingen fil måtte flyttes.</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Bilde</translation>
    </message>
    <message numerus="yes">
        <source>%n renames were cut short.</source>
        <translation>
            <numerusform>%n omdøping ble avbrutt.</numerusform>
            <numerusform>%n omdøpinger ble avbrutt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their new names.</source>
        <translation>
            <numerusform>%n fil fikk sitt nye navn.</numerusform>
            <numerusform>%n filer fikk sine nye navn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their old names back.</source>
        <translation>
            <numerusform>%n fil fikk det gamle navnet sitt tilbake.</numerusform>
            <numerusform>%n filer fikk de gamle navnene sine tilbake.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) were set aside unread, as they do not describe a rename this program made.</source>
        <translation>
            <numerusform>%n registrering ble lagt til side ulest, fordi den ikke beskriver en omdøping dette programmet har gjort.</numerusform>
            <numerusform>%n registreringer ble lagt til side ulest, fordi de ikke beskriver en omdøping dette programmet har gjort.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be renamed.</source>
        <translation>
            <numerusform>%n fil kunne ikke gis nytt navn.</numerusform>
            <numerusform>%n filer kunne ikke gis nytt navn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them stay under a hidden name until the next start or rename tries again to put them back.</source>
        <translation>
            <numerusform>%n av dem blir værende under et skjult navn til neste oppstart eller omdøping prøver å legge den tilbake.</numerusform>
            <numerusform>%n av dem blir værende under et skjult navn til neste oppstart eller omdøping prøver å legge dem tilbake.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) named in a record set aside stay under a hidden name; the details say where.</source>
        <translation>
            <numerusform>%n fil nevnt i en opptegnelse som ble lagt til side, blir værende under et skjult navn; detaljene sier hvor.</numerusform>
            <numerusform>%n filer nevnt i en opptegnelse som ble lagt til side, blir værende under skjulte navn; detaljene sier hvor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as they were no longer there: another program moved or deleted them.</source>
        <translation>
            <numerusform>%n fil ble ikke gitt nytt navn fordi den ikke lenger fantes: et annet program har flyttet eller slettet den.</numerusform>
            <numerusform>%n filer ble ikke gitt nytt navn fordi de ikke lenger fantes: et annet program har flyttet eller slettet dem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their new name would be longer than the file system allows.</source>
        <translation>
            <numerusform>%n fil ble ikke gitt nytt navn fordi det nye navnet ville vært lengre enn filsystemet tillater.</numerusform>
            <numerusform>%n filer ble ikke gitt nytt navn fordi de nye navnene ville vært lengre enn filsystemet tillater.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as another file took their new name meanwhile.</source>
        <translation>
            <numerusform>%n fil ble ikke gitt nytt navn fordi en annen fil har tatt det nye navnet i mellomtiden.</numerusform>
            <numerusform>%n filer ble ikke gitt nytt navn fordi andre filer har tatt de nye navnene i mellomtiden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as you have no rights to change their folder.</source>
        <translation>
            <numerusform>%n fil ble ikke gitt nytt navn fordi du ikke har rettigheter til å endre mappen.</numerusform>
            <numerusform>%n filer ble ikke gitt nytt navn fordi du ikke har rettigheter til å endre mappen deres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their folder is read-only.</source>
        <translation>
            <numerusform>%n fil ble ikke gitt nytt navn fordi mappen er skrivebeskyttet.</numerusform>
            <numerusform>%n filer ble ikke gitt nytt navn fordi mappen deres er skrivebeskyttet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk is full.</source>
        <translation>
            <numerusform>%n fil ble ikke gitt nytt navn fordi disken er full.</numerusform>
            <numerusform>%n filer ble ikke gitt nytt navn fordi disken er full.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk could not be read or written.</source>
        <translation>
            <numerusform>%n fil ble ikke gitt nytt navn fordi disken ikke kunne leses eller skrives.</numerusform>
            <numerusform>%n filer ble ikke gitt nytt navn fordi disken ikke kunne leses eller skrives.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: %1.</source>
        <translation>
            <numerusform>%n fil ble ikke gitt nytt navn: %1.</numerusform>
            <numerusform>%n filer ble ikke gitt nytt navn: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 keeps its name</source>
        <translation>%1 beholder navnet sitt</translation>
    </message>
    <message>
        <source>%1 is now %2</source>
        <translation>%1 er nå %2</translation>
    </message>
    <message>
        <source>%1 was not found where it was; the next start or rename looks for it there again</source>
        <translation>%1 ble ikke funnet der den var; neste oppstart eller omdøping leter etter den der igjen</translation>
    </message>
    <message>
        <source>%1 was found under none of its names</source>
        <translation>%1 ble ikke funnet under noen av navnene sine</translation>
    </message>
    <message>
        <source>%1 was found under none of its names; %2 may be it, saved over by another program</source>
        <translation>%1 ble ikke funnet under noen av navnene sine; %2 kan være den, lagret over av et annet program</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not found where they were, as their folder is gone, moved, empty or on a disk that is not mounted. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>%n fil ble ikke funnet der den var, fordi mappen er borte, flyttet, tom eller på en disk som ikke er montert. Opptegnelsen beholdes, og neste oppstart eller omdøping leter etter den der igjen; detaljene sier hvor den var.</numerusform>
            <numerusform>%n filer ble ikke funnet der de var, fordi mappen deres er borte, flyttet, tom eller på en disk som ikke er montert. Opptegnelsen beholdes, og neste oppstart eller omdøping leter etter dem der igjen; detaljene sier hvor de var.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as other files hold both their names; the next start or rename tries again.</source>
        <translation>
            <numerusform>%n fil blir værende under et skjult navn, fordi andre filer har begge navnene dens; neste oppstart eller omdøping prøver igjen.</numerusform>
            <numerusform>%n filer blir værende under skjulte navn, fordi andre filer har begge navnene deres; neste oppstart eller omdøping prøver igjen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are out of reach: another folder or disk now stands where their folder was. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>%n fil er utenfor rekkevidde: en annen mappe eller disk står nå der mappen dens var. Oppføringen beholdes, og neste oppstart eller omdøping leter etter den der igjen; detaljene sier hvor den var.</numerusform>
            <numerusform>%n filer er utenfor rekkevidde: en annen mappe eller disk står nå der mappen deres var. Oppføringen beholdes, og neste oppstart eller omdøping leter etter dem der igjen; detaljene sier hvor de var.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as their disk is read-only; the next start or rename tries again.</source>
        <translation>
            <numerusform>%n fil blir værende under et skjult navn, fordi disken er skrivebeskyttet; neste oppstart eller omdøping prøver igjen.</numerusform>
            <numerusform>%n filer blir værende under et skjult navn, fordi disken er skrivebeskyttet; neste oppstart eller omdøping prøver igjen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were found under none of their names: another program moved or deleted them; the details name them.</source>
        <translation>
            <numerusform>%n fil ble ikke funnet under noen av navnene sine: et annet program flyttet eller slettet den; detaljene nevner den.</numerusform>
            <numerusform>%n filer ble ikke funnet under noen av navnene sine: et annet program flyttet eller slettet dem; detaljene nevner dem.</numerusform>
        </translation>
    </message>
    <message>
        <source>If their folder was deleted for good, Stop Looking sets the record aside.</source>
        <translation>Er mappen deres slettet for godt, legger «Slutt å lete» opptegnelsen til side.</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was damaged and was read as far as it could be; the files it had hidden were looked for by their hidden names.</source>
        <translation>Opptegnelsen av en avbrutt omdøping var skadet og ble lest så langt det gikk; filene den hadde skjult, ble lett etter ut fra de skjulte navnene deres.</translation>
    </message>
    <message>
        <source>A rename that was cut short could not be put right yet.</source>
        <translation>En avbrutt omdøping kunne ikke rettes opp ennå.</translation>
    </message>
    <message>
        <source>A rename that was cut short could be neither finished nor undone.</source>
        <translation>En avbrutt omdøping kunne verken fullføres eller angres.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were moved; the details say where.</source>
        <translation>
            <numerusform>%n fil ble flyttet; detaljene sier hvor.</numerusform>
            <numerusform>%n filer ble flyttet; detaljene sier hvor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) now have their new names and the others their old ones, as other files hold names the rest need; the details name each.</source>
        <translation>
            <numerusform>%n fil har nå det nye navnet sitt og de andre de gamle, fordi andre filer har navn som resten trenger; detaljene nevner hver enkelt.</numerusform>
            <numerusform>%n filer har nå de nye navnene sine og de andre de gamle, fordi andre filer har navn som resten trenger; detaljene nevner hver enkelt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of them were damaged and were read as far as they could be.</source>
        <translation>
            <numerusform>%n opptegnelse av dem var skadet og ble lest så langt det gikk.</numerusform>
            <numerusform>%n opptegnelser av dem var skadet og ble lest så langt det gikk.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: another program moved or deleted their folder, or another folder of the rename, while it ran, so the rename stopped.</source>
        <translation>
            <numerusform>%n fil ble ikke gitt nytt navn: et annet program flyttet eller slettet mappen dens, eller en annen mappe i omdøpingen, mens den pågikk, så omdøpingen stoppet.</numerusform>
            <numerusform>%n filer ble ikke gitt nytt navn: et annet program flyttet eller slettet mappen deres, eller en annen mappe i omdøpingen, mens den pågikk, så omdøpingen stoppet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop Looking</source>
        <translation>Slutt å lete</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) had their new names before it stopped.</source>
        <translation>
            <numerusform>%n fil hadde fått det nye navnet sitt før den stoppet.</numerusform>
            <numerusform>%n filer hadde fått de nye navnene sine før den stoppet.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 was not found again.</source>
        <translation>Mappen %1 ble ikke funnet igjen.</translation>
    </message>
    <message>
        <source>The folder %1 is now %2; the files are there.</source>
        <translation>Mappen %1 er nå %2; filene er der.</translation>
    </message>
</context>
<context>
    <name>IQImageSavingHelper</name>
    <message>
        <source>Its colour profile of %1 MB is more than a %2 file holds and was left out.</source>
        <translation>Fargeprofilen på %1 MB er mer enn en %2-fil kan romme, og ble utelatt.</translation>
    </message>
    <message numerus="yes">
        <source>The picture is %1 x %2 pixels, too large for a %3 file: it holds at most %Ln pixels on each side.</source>
        <translation>
            <numerusform>Bildet er %1 x %2 piksler, for stort for en %3-fil: den rommer høyst %Ln piksel på hver side.</numerusform>
            <numerusform>Bildet er %1 x %2 piksler, for stort for en %3-fil: den rommer høyst %Ln piksler på hver side.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQImageStampFrame</name>
    <message>
        <source>Select Stamp</source>
        <translation>Velg vannmerke</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Fjern vannmerke</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Dekkevne:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Skalering:</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>av bildebredden</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>av bildehøyden</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>av vannmerket</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Vinkel:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Plassering:</translation>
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
        <translation>Øverst til høyre</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Nederst til høyre</translation>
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
        <translation>Egendefinert</translation>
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
        <translation>Åpning mislyktes.</translation>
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
        <translation>Filen kunne ikke skrives helt.</translation>
    </message>
    <message>
        <source>The temporary file cannot be locked: %1</source>
        <translation>Den midlertidige filen kan ikke låses: %1</translation>
    </message>
</context>
<context>
    <name>IQOutputReport</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Filen kan ikke leses.</translation>
    </message>
    <message>
        <source>This format cannot be written here.</source>
        <translation>Dette formatet kan ikke skrives her.</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>En GIF må ha minst 16 piksler på hver side.</translation>
    </message>
    <message>
        <source>The converted image could not be written.</source>
        <translation>Det konverterte bildet kunne ikke skrives.</translation>
    </message>
    <message>
        <source>... and %1 more (see the details).</source>
        <translation>... og %1 til (se detaljene).</translation>
    </message>
</context>
<context>
    <name>IQReadableFile</name>
    <message>
        <source>This is a folder, not an image file.</source>
        <translation>Dette er en mappe, ikke en bildefil.</translation>
    </message>
    <message>
        <source>This is a pipe, socket or device, not an image file.</source>
        <translation>Dette er et rør, en socket eller en enhet, ikke en bildefil.</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Prefiks:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Suffiks:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Nytt navn:</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Start med:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Opprinnelig navn</translation>
    </message>
</context>
<context>
    <name>IQRenameJournal</name>
    <message>
        <source>too many files for one rename</source>
        <translation>for mange filer for én omdøping</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>mappen kan ikke opprettes</translation>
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
        <translation>Etter bredde</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>Etter høyde</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>Prosent</translation>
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
        <translation>piksler</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Høyde:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Oppløsning:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>piksler/tomme</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Forstørr små bilder</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Prosent:</translation>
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
        <translation>Roter:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Speilvend:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vannrett</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Loddrett</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Roter mot venstre</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Roter mot høyre</translation>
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
        <translation>av bildebredden</translation>
    </message>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Skrift:</translation>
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
        <translation>Farge:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Dekkevne:</translation>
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
        <translation>Plassering:</translation>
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
        <translation>Øverst til høyre</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Nederst til høyre</translation>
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
        <translation>Egendefinert</translation>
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
        <translation>Det er ikke nok minne til å kode VovU-filen.</translation>
    </message>
    <message>
        <source>The VovU encoder cannot encode this picture.</source>
        <translation>VovU-koderen kan ikke kode dette bildet.</translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>Eller</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Dra bildene dine hit</translation>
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
        <translation>Meny</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimer</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gjenopprett</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Nettbasert hjelp</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Vanlige spørsmål om produktet</translation>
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
        <translation>Språk</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Språket er byttet. Start programmet på nytt.</translation>
    </message>
    <message>
        <source>The program could not be restarted. The new language will be used the next time you start it.</source>
        <translation>Programmet kunne ikke startes på nytt. Det nye språket brukes neste gang du starter det.</translation>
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
        <translation>Skriver:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Fant ingen skrivere&gt;</translation>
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
        <translation>Fargemodus:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Gråtoner</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farge</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Tilpass til siden</translation>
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
        <translation>Utskriften mislyktes.</translation>
    </message>
    <message>
        <source>The PDF file could not be written.</source>
        <translation>Kunne ikke skrive PDF-filen.</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Velg plassering for PDF</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farge:</translation>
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
        <translation>Åpne fil</translation>
    </message>
    <message>
        <source>IDS_SELECT_FOLDER</source>
        <translation>Velg mappe</translation>
    </message>
    <message>
        <source>IDS_SAVE_FILE</source>
        <translation>Lagre fil</translation>
    </message>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Velg vannmerke</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Kan ikke skrive %1</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Alle bilder</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Add Preset</source>
        <translation>Legg til forhåndsinnstilling</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Fjern forhåndsinnstilling</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egendefinert</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Presets are unavailable: the preset database cannot be opened.</source>
        <translation>Forhåndsinnstillinger er ikke tilgjengelige: databasen med forhåndsinnstillinger kan ikke åpnes.</translation>
    </message>
    <message>
        <source>This preset no longer exists.</source>
        <translation>Denne forhåndsinnstillingen finnes ikke lenger.</translation>
    </message>
    <message>
        <source>This preset is damaged and cannot be loaded.</source>
        <translation>Denne forhåndsinnstillingen er skadet og kan ikke lastes inn.</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Lagre forhåndsinnstilling</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Skriv inn et navn på forhåndsinnstillingen:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Skriv inn et navn på forhåndsinnstillingen.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Det finnes allerede en forhåndsinnstilling med dette navnet.</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>Forhåndsinnstillingen kunne ikke lagres.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>Vil du fjerne denne forhåndsinnstillingen?</translation>
    </message>
    <message>
        <source>The preset could not be removed.</source>
        <translation>Forhåndsinnstillingen kunne ikke fjernes.</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn Off</source>
        <translation>Slå av</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Slå på</translation>
    </message>
</context>
</TS>
