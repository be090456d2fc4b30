<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Type de document</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Création du fichier</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Modification du fichier</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Temps d&apos;exposition</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Ouverture</translation>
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
        <translation>Distance focale</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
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
            <numerusform>L&apos;animation est trop grande pour être convertie&#xa0;: %Ln image de %1 x %2 pixels. Au plus %3 mégapixels peuvent être convertis pour l&apos;ensemble des images.</numerusform>
            <numerusform>L&apos;animation est trop grande pour être convertie&#xa0;: %Ln images de %1 x %2 pixels. Au plus %3 mégapixels peuvent être convertis pour l&apos;ensemble des images.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBatchConversion</name>
    <message>
        <source>Batch conversion stopped. Files written before the stop: %1.</source>
        <translation>Conversion par lot arrêtée. Fichiers écrits avant l&apos;arrêt&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Batch conversion finished. Converted: %1 of %2. Files written: %3.</source>
        <translation>Conversion par lot terminée. Convertis&#xa0;: %1 sur %2. Fichiers écrits&#xa0;: %3.</translation>
    </message>
    <message>
        <source>%1 holds only the frames written before the stop.</source>
        <translation>%1 ne contient que les images écrites avant l&apos;arrêt.</translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>Non convertis&#xa0;:</translation>
    </message>
    <message>
        <source>Not converted, or converted from damaged files:</source>
        <translation>Non convertis, ou convertis à partir de fichiers endommagés&#xa0;:</translation>
    </message>
    <message>
        <source>Converted from damaged files:</source>
        <translation>Convertis à partir de fichiers endommagés&#xa0;:</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Compression:</source>
        <translation>Compression&#xa0;:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Conversion par lot</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Sortie&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>Remplacer les fichiers existants</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Qualité&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Type d&apos;image</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Le dossier sélectionné n&apos;existe pas.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation d&apos;écrire dans le dossier sélectionné.</translation>
    </message>
    <message>
        <source>not converted: %1</source>
        <translation>ne sera pas converti&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 … %2 (%n files)</source>
        <translation>
            <numerusform>%1 … %2 (%n fichier)</numerusform>
            <numerusform>%1 … %2 (%n fichiers)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Rotation et retournement</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Filigrane texte</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Filigrane image</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Bordure</translation>
    </message>
</context>
<context>
    <name>IQBatchRenameDialog</name>
    <message>
        <source>Option:</source>
        <translation>Option&#xa0;:</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>Renommer directement les fichiers.</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>Renommer et copier dans un dossier.</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Renommage par lot</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Préfixe&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Suffixe&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Nom d&apos;origine</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Commencer à&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Le dossier sélectionné n&apos;existe pas.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation d&apos;écrire dans le dossier sélectionné.</translation>
    </message>
    <message>
        <source>A file of this name already exists; the next free name is used.</source>
        <translation>Un fichier de ce nom existe déjà&#xa0;; le prochain nom libre sera utilisé.</translation>
    </message>
</context>
<context>
    <name>IQBatchSourceCheck</name>
    <message>
        <source>The new name, prefix or suffix holds a folder separator.</source>
        <translation>Le nouveau nom, le préfixe ou le suffixe contient un séparateur de dossiers.</translation>
    </message>
    <message>
        <source>The file cannot be read as an image.</source>
        <translation>Le fichier ne peut pas être lu comme une image.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln frames; at most %1 are written as separate pictures. Convert it to GIF or VovU to keep it as an animation.</source>
        <translation>
            <numerusform>Le fichier contient %Ln image&#xa0;; au plus %1 sont écrites comme images séparées. Convertissez-le en GIF ou en VovU pour le garder comme animation.</numerusform>
            <numerusform>Le fichier contient %Ln images&#xa0;; au plus %1 sont écrites comme images séparées. Convertissez-le en GIF ou en VovU pour le garder comme animation.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBorderFrame</name>
    <message>
        <source>IDS_BORDER_WIDTH</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacité&#xa0;:</translation>
    </message>
</context>
<context>
    <name>IQChildReader</name>
    <message numerus="yes">
        <source>The file could not be read within %n seconds.</source>
        <translation>
            <numerusform>Le fichier n&apos;a pas pu être lu en %n seconde.</numerusform>
            <numerusform>Le fichier n&apos;a pas pu être lu en %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file needs more than %1 MB to be read.</source>
        <translation>La lecture du fichier demande plus de %1 Mo.</translation>
    </message>
    <message>
        <source>The reader failed on this file.</source>
        <translation>Le lecteur a échoué sur ce fichier.</translation>
    </message>
    <message>
        <source>The reader for this kind of file could not be started.</source>
        <translation>Le lecteur de ce type de fichier n&apos;a pas pu être démarré.</translation>
    </message>
</context>
<context>
    <name>IQConvertThread</name>
    <message>
        <source>No output folder is chosen.</source>
        <translation>Aucun dossier de sortie n&apos;est choisi.</translation>
    </message>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>La lecture de l&apos;image demande plus de %1 Mo de mémoire.</translation>
    </message>
    <message>
        <source>This format is not written in a batch.</source>
        <translation>Ce format n&apos;est pas écrit lors d&apos;un traitement par lot.</translation>
    </message>
    <message>
        <source>The converted file cannot be written.</source>
        <translation>Le fichier converti ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>The converted file cannot be written: %1</source>
        <translation>Le fichier converti ne peut pas être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>Un GIF doit mesurer au moins 16 pixels de chaque côté.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 frames cannot be read and are left out.</source>
        <translation>
            <numerusform>%n image sur %1 est illisible et a été omise.</numerusform>
            <numerusform>%n images sur %1 sont illisibles et ont été omises.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQCropDialog</name>
    <message>
        <source>Crop</source>
        <translation>Rogner</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X&#xa0;:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y&#xa0;:</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
</context>
<context>
    <name>IQDecodeDamage</name>
    <message>
        <source>The file is damaged: part of the picture is missing.</source>
        <translation>Le fichier est endommagé&#xa0;: une partie de l’image manque.</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Impossible d&apos;ouvrir le fichier actuel. Il est endommagé ou non pris en charge.</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Conversion par lot</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Créateur d&apos;icônes</translation>
    </message>
    <message>
        <source>AI Super Resolution</source>
        <translation>Super-résolution par IA</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Rogner</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>Maintenez appuyé pour afficher l&apos;image d&apos;origine.</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Are you sure you want to remove it? (The original file will be retained.)</source>
        <translation>Voulez-vous vraiment le retirer&#x202f;? (Le fichier d&apos;origine sera conservé.)</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>Échec de l&apos;exportation du fichier.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>La largeur et la hauteur de l&apos;image ne sont pas égales. Redimensionnez-la et réessayez.</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Compression:</source>
        <translation>Compression&#xa0;:</translation>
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
        <translation>Exporter</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>Option&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>Exporter l&apos;image actuelle de l&apos;animation</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>Exporter toutes les images de l&apos;animation</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>Exporter l&apos;animation</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Qualité&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Sortie&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>Appliquer les paramètres de conversion</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Le dossier sélectionné n&apos;existe pas.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation d&apos;écrire dans le dossier sélectionné.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>IQExportJob</name>
    <message>
        <source>Files written: %1.</source>
        <translation>Fichiers écrits&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>Exportation terminée.</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Le fichier n&apos;a pas pu être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>IQFileCost</name>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>La lecture de l&apos;image demande plus de %1 Mo de mémoire.</translation>
    </message>
    <message>
        <source>The image holds far more picture data than its size needs, so it is not read.</source>
        <translation>L&apos;image contient bien plus de données d&apos;image que sa taille n&apos;en demande&#xa0;; elle n&apos;est donc pas lue.</translation>
    </message>
    <message numerus="yes">
        <source>The JPEG file is made of more than %n scans, far more than a picture needs, so it is not read.</source>
        <translation>
            <numerusform>Le fichier JPEG comporte plus de %n passe, bien plus qu&apos;il n&apos;en faut à une image&#xa0;; il n&apos;est donc pas lu.</numerusform>
            <numerusform>Le fichier JPEG comporte plus de %n passes, bien plus qu&apos;il n&apos;en faut à une image&#xa0;; il n&apos;est donc pas lu.</numerusform>
        </translation>
    </message>
    <message>
        <source>The compressed SVG file unpacks to more than %1 MB, so it is not read.</source>
        <translation>Le fichier SVG compressé se décompresse en plus de %1 Mo&#xa0;; il n&apos;est donc pas lu.</translation>
    </message>
    <message>
        <source>The MNG file draws more than %1 megapixels without a pause (its pictures and loops together), so it is not read.</source>
        <translation>Le fichier MNG dessine plus de %1 mégapixels sans pause (ses images et ses boucles ensemble)&#xa0;; il n&apos;est donc pas lu.</translation>
    </message>
    <message numerus="yes">
        <source>The ICNS file is made of more than %n blocks, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>Le fichier ICNS comporte plus de %n bloc, bien plus qu&apos;il n&apos;en faut à une icône&#xa0;; il n&apos;est donc pas lu.</numerusform>
            <numerusform>Le fichier ICNS comporte plus de %n blocs, bien plus qu&apos;il n&apos;en faut à une icône&#xa0;; il n&apos;est donc pas lu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The ICO file lists more than %n pictures, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>Le fichier ICO répertorie plus de %n image, bien plus qu&apos;il n&apos;en faut à une icône&#xa0;; il n&apos;est donc pas lu.</numerusform>
            <numerusform>Le fichier ICO répertorie plus de %n images, bien plus qu&apos;il n&apos;en faut à une icône&#xa0;; il n&apos;est donc pas lu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A page of the TIFF file is made of JPEG strips or tiles that together have more scans than the %n a picture of its size may have, so it is not read.</source>
        <translation>
            <numerusform>Une page du fichier TIFF est faite de bandes ou de tuiles JPEG qui ont ensemble plus de passes qu&apos;une image de sa taille ne peut en avoir (%n au plus)&#xa0;; il n&apos;est donc pas lu.</numerusform>
            <numerusform>Une page du fichier TIFF est faite de bandes ou de tuiles JPEG qui ont ensemble plus de passes qu&apos;une image de sa taille ne peut en avoir (%n au plus)&#xa0;; il n&apos;est donc pas lu.</numerusform>
        </translation>
    </message>
    <message>
        <source>The image&apos;s texts, colour profiles and camera data come to at least %1 MB as they are read, more than the %2 MB a picture may carry, so it is not read.</source>
        <translation>Les textes, profils de couleur et données d&apos;appareil photo de l&apos;image représentent au moins %1 Mo à la lecture, plus que les %2 Mo qu&apos;une image peut porter&#xa0;; elle n&apos;est donc pas lue.</translation>
    </message>
    <message>
        <source>The TIFF file is cut into %1 strips or tiles, far more than a picture of its size needs, so it is not read.</source>
        <translation>Le fichier TIFF est découpé en %1 bandes ou tuiles, bien plus qu&apos;il n&apos;en faut à une image de cette taille&#xa0;; il n&apos;est donc pas lu.</translation>
    </message>
    <message>
        <source>One of the image&apos;s texts or camera data is larger than the %1 MB a reader takes in one piece, so it is not read.</source>
        <translation>L&apos;un des textes ou les données d&apos;appareil photo de l&apos;image dépassent les %1 Mo qu&apos;un lecteur accepte d&apos;un seul tenant&#xa0;; elle n&apos;est donc pas lue.</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>Include icon size:</source>
        <translation>Tailles d&apos;icône incluses&#xa0;:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>La qualité risque d&apos;être faible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Créateur d&apos;icônes</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Enregistrer l&apos;icône</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Échec de l&apos;enregistrement.</translation>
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
        <translation>Importer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Renommage par lot</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Convertir les images sélectionnées</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Convertir toutes les images</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>%n Photo(s)</source>
        <translation>
            <numerusform>%n photo</numerusform>
            <numerusform>%n photos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is still hidden as %2</source>
        <translation>%1 est toujours caché sous %2</translation>
    </message>
    <message>
        <source>The record is kept as %1.</source>
        <translation>L&apos;enregistrement est conservé sous %1.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was set aside unread, as it does not describe a rename this program made.</source>
        <translation>L&apos;enregistrement d&apos;un renommage interrompu a été mis de côté sans être lu, car il ne décrit pas un renommage fait par ce programme.</translation>
    </message>
    <message>
        <source>No file was renamed: the plan that lets a rename cut short be finished or undone could not be saved in %1 (%2).</source>
        <translation>Aucun fichier n&apos;a été renommé&#xa0;: le plan qui permet d&apos;achever ou d&apos;annuler un renommage interrompu n&apos;a pas pu être enregistré dans %1 (%2).</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been finished: %n file(s) were given their new names.</source>
        <translation>
            <numerusform>Un renommage interrompu a été achevé&#xa0;: %n fichier a reçu son nouveau nom.</numerusform>
            <numerusform>Un renommage interrompu a été achevé&#xa0;: %n fichiers ont reçu leurs nouveaux noms.</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short after every file had its new name, so no file had to move.</source>
        <translation>Un renommage a été interrompu alors que chaque fichier avait déjà son nouveau nom, aucun fichier n&apos;a donc dû être déplacé.</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been undone: %n file(s) were given their old names back.</source>
        <translation>
            <numerusform>Un renommage interrompu a été annulé&#xa0;: %n fichier a retrouvé son ancien nom.</numerusform>
            <numerusform>Un renommage interrompu a été annulé&#xa0;: %n fichiers ont retrouvé leurs anciens noms.</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short before any file had moved, so no file had to move.</source>
        <translation>Un renommage a été interrompu avant qu&apos;un fichier ne soit déplacé, aucun fichier n&apos;a donc dû être déplacé.</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message numerus="yes">
        <source>%n renames were cut short.</source>
        <translation>
            <numerusform>%n renommage a été interrompu.</numerusform>
            <numerusform>%n renommages ont été interrompus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their new names.</source>
        <translation>
            <numerusform>%n fichier a reçu son nouveau nom.</numerusform>
            <numerusform>%n fichiers ont reçu leurs nouveaux noms.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their old names back.</source>
        <translation>
            <numerusform>%n fichier a retrouvé son ancien nom.</numerusform>
            <numerusform>%n fichiers ont retrouvé leurs anciens noms.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) were set aside unread, as they do not describe a rename this program made.</source>
        <translation>
            <numerusform>%n enregistrement a été mis de côté sans être lu, car il ne décrit pas un renommage fait par ce programme.</numerusform>
            <numerusform>%n enregistrements ont été mis de côté sans être lus, car ils ne décrivent pas un renommage fait par ce programme.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be renamed.</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas pu être renommé.</numerusform>
            <numerusform>%n fichiers n&apos;ont pas pu être renommés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them stay under a hidden name until the next start or rename tries again to put them back.</source>
        <translation>
            <numerusform>%n d&apos;entre eux reste sous un nom caché jusqu&apos;à ce que le prochain démarrage ou renommage tente de le remettre en place.</numerusform>
            <numerusform>%n d&apos;entre eux restent sous un nom caché jusqu&apos;à ce que le prochain démarrage ou renommage tente de les remettre en place.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) named in a record set aside stay under a hidden name; the details say where.</source>
        <translation>
            <numerusform>%n fichier cité dans un enregistrement mis de côté reste sous un nom caché&#x202f;; les détails indiquent où.</numerusform>
            <numerusform>%n fichiers cités dans un enregistrement mis de côté restent sous un nom caché&#x202f;; les détails indiquent où.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as they were no longer there: another program moved or deleted them.</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas été renommé car il n&apos;était plus là&#xa0;: un autre programme l&apos;a déplacé ou supprimé.</numerusform>
            <numerusform>%n fichiers n&apos;ont pas été renommés car ils n&apos;étaient plus là&#xa0;: un autre programme les a déplacés ou supprimés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their new name would be longer than the file system allows.</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas été renommé car son nouveau nom serait plus long que ne le permet le système de fichiers.</numerusform>
            <numerusform>%n fichiers n&apos;ont pas été renommés car leur nouveau nom serait plus long que ne le permet le système de fichiers.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as another file took their new name meanwhile.</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas été renommé car un autre fichier a pris son nouveau nom entre-temps.</numerusform>
            <numerusform>%n fichiers n&apos;ont pas été renommés car d&apos;autres fichiers ont pris leur nouveau nom entre-temps.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as you have no rights to change their folder.</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas été renommé car vous n&apos;avez pas le droit de modifier son dossier.</numerusform>
            <numerusform>%n fichiers n&apos;ont pas été renommés car vous n&apos;avez pas le droit de modifier leur dossier.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their folder is read-only.</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas été renommé car son dossier est en lecture seule.</numerusform>
            <numerusform>%n fichiers n&apos;ont pas été renommés car leur dossier est en lecture seule.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk is full.</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas été renommé car le disque est plein.</numerusform>
            <numerusform>%n fichiers n&apos;ont pas été renommés car le disque est plein.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk could not be read or written.</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas été renommé car le disque n&apos;a pas pu être lu ou écrit.</numerusform>
            <numerusform>%n fichiers n&apos;ont pas été renommés car le disque n&apos;a pas pu être lu ou écrit.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: %1.</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas été renommé&#xa0;: %1.</numerusform>
            <numerusform>%n fichiers n&apos;ont pas été renommés&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 keeps its name</source>
        <translation>%1 garde son nom</translation>
    </message>
    <message>
        <source>%1 is now %2</source>
        <translation>%1 est maintenant %2</translation>
    </message>
    <message>
        <source>%1 was not found where it was; the next start or rename looks for it there again</source>
        <translation>%1 est introuvable là où il était&#x202f;; le prochain démarrage ou renommage l&apos;y cherchera de nouveau</translation>
    </message>
    <message>
        <source>%1 was found under none of its names</source>
        <translation>%1 n&apos;a été trouvé sous aucun de ses noms</translation>
    </message>
    <message>
        <source>%1 was found under none of its names; %2 may be it, saved over by another program</source>
        <translation>%1 n&apos;a été trouvé sous aucun de ses noms&#x202f;; %2 est peut-être lui, enregistré par-dessus par un autre programme</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not found where they were, as their folder is gone, moved, empty or on a disk that is not mounted. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>%n fichier est introuvable là où il était, car son dossier a disparu, a été déplacé, est vide ou se trouve sur un disque non monté. L&apos;enregistrement est conservé, et le prochain démarrage ou renommage l&apos;y cherchera de nouveau&#x202f;; les détails indiquent où il était.</numerusform>
            <numerusform>%n fichiers sont introuvables là où ils étaient, car leur dossier a disparu, a été déplacé, est vide ou se trouve sur un disque non monté. L&apos;enregistrement est conservé, et le prochain démarrage ou renommage les y cherchera de nouveau&#x202f;; les détails indiquent où ils étaient.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as other files hold both their names; the next start or rename tries again.</source>
        <translation>
            <numerusform>%n fichier reste sous un nom caché, car d&apos;autres fichiers portent ses deux noms&#x202f;; le prochain démarrage ou renommage réessaiera.</numerusform>
            <numerusform>%n fichiers restent sous un nom caché, car d&apos;autres fichiers portent leurs deux noms&#x202f;; le prochain démarrage ou renommage réessaiera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are out of reach: another folder or disk now stands where their folder was. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>%n fichier est hors de portée : un autre dossier ou disque se trouve désormais à la place de son dossier. L’enregistrement est conservé, et le prochain démarrage ou renommage l’y cherchera de nouveau ; les détails indiquent où il se trouvait.</numerusform>
            <numerusform>%n fichiers sont hors de portée : un autre dossier ou disque se trouve désormais à la place de leur dossier. L’enregistrement est conservé, et le prochain démarrage ou renommage les y cherchera de nouveau ; les détails indiquent où ils se trouvaient.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as their disk is read-only; the next start or rename tries again.</source>
        <translation>
            <numerusform>%n fichier reste sous un nom masqué, car son disque est en lecture seule ; le prochain démarrage ou renommage réessaiera.</numerusform>
            <numerusform>%n fichiers restent sous un nom masqué, car leur disque est en lecture seule ; le prochain démarrage ou renommage réessaiera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were found under none of their names: another program moved or deleted them; the details name them.</source>
        <translation>
            <numerusform>%n fichier n&apos;a été trouvé sous aucun de ses noms&#xa0;: un autre programme l&apos;a déplacé ou supprimé&#x202f;; les détails le citent.</numerusform>
            <numerusform>%n fichiers n&apos;ont été trouvés sous aucun de leurs noms&#xa0;: un autre programme les a déplacés ou supprimés&#x202f;; les détails les citent.</numerusform>
        </translation>
    </message>
    <message>
        <source>If their folder was deleted for good, Stop Looking sets the record aside.</source>
        <translation>Si leur dossier a été supprimé pour de bon, «&#xa0;Ne plus chercher&#xa0;» met l&apos;enregistrement de côté.</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was damaged and was read as far as it could be; the files it had hidden were looked for by their hidden names.</source>
        <translation>L&apos;enregistrement d&apos;un renommage interrompu était endommagé et a été lu aussi loin que possible&#x202f;; les fichiers qu&apos;il avait masqués ont été recherchés d&apos;après leurs noms masqués.</translation>
    </message>
    <message>
        <source>A rename that was cut short could not be put right yet.</source>
        <translation>Un renommage interrompu n&apos;a pas encore pu être réparé.</translation>
    </message>
    <message>
        <source>A rename that was cut short could be neither finished nor undone.</source>
        <translation>Un renommage interrompu n&apos;a pu être ni achevé ni annulé.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were moved; the details say where.</source>
        <translation>
            <numerusform>%n fichier a été déplacé&#x202f;; les détails indiquent où.</numerusform>
            <numerusform>%n fichiers ont été déplacés&#x202f;; les détails indiquent où.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) now have their new names and the others their old ones, as other files hold names the rest need; the details name each.</source>
        <translation>
            <numerusform>%n fichier porte maintenant son nouveau nom et les autres leur ancien, car d&apos;autres fichiers portent des noms dont le reste a besoin&#x202f;; les détails les citent un par un.</numerusform>
            <numerusform>%n fichiers portent maintenant leur nouveau nom et les autres leur ancien, car d&apos;autres fichiers portent des noms dont le reste a besoin&#x202f;; les détails les citent un par un.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of them were damaged and were read as far as they could be.</source>
        <translation>
            <numerusform>%n de leurs enregistrements était endommagé et a été lu aussi loin que possible.</numerusform>
            <numerusform>%n de leurs enregistrements étaient endommagés et ont été lus aussi loin que possible.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: another program moved or deleted their folder, or another folder of the rename, while it ran, so the rename stopped.</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas été renommé&#xa0;: un autre programme a déplacé ou supprimé son dossier, ou un autre dossier du renommage, pendant celui-ci, qui s&apos;est donc arrêté.</numerusform>
            <numerusform>%n fichiers n&apos;ont pas été renommés&#xa0;: un autre programme a déplacé ou supprimé leur dossier, ou un autre dossier du renommage, pendant celui-ci, qui s&apos;est donc arrêté.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop Looking</source>
        <translation>Ne plus chercher</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) had their new names before it stopped.</source>
        <translation>
            <numerusform>%n fichier portait déjà son nouveau nom avant l&apos;arrêt.</numerusform>
            <numerusform>%n fichiers portaient déjà leur nouveau nom avant l&apos;arrêt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 was not found again.</source>
        <translation>Le dossier %1 n&apos;a pas été retrouvé.</translation>
    </message>
    <message>
        <source>The folder %1 is now %2; the files are there.</source>
        <translation>Le dossier %1 est maintenant %2&#x202f;; les fichiers s&apos;y trouvent.</translation>
    </message>
</context>
<context>
    <name>IQImageSavingHelper</name>
    <message>
        <source>Its colour profile of %1 MB is more than a %2 file holds and was left out.</source>
        <translation>Son profil de couleur de %1 Mo dépasse ce que peut contenir un fichier %2 et a été omis.</translation>
    </message>
    <message numerus="yes">
        <source>The picture is %1 x %2 pixels, too large for a %3 file: it holds at most %Ln pixels on each side.</source>
        <translation>
            <numerusform>L&apos;image fait %1 x %2 pixels, trop grande pour un fichier %3&#xa0;: il contient au plus %Ln pixel de chaque côté.</numerusform>
            <numerusform>L&apos;image fait %1 x %2 pixels, trop grande pour un fichier %3&#xa0;: il contient au plus %Ln pixels de chaque côté.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQImageStampFrame</name>
    <message>
        <source>Select Stamp</source>
        <translation>Sélectionner un filigrane</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Retirer le filigrane</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Opacité&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Échelle&#xa0;:</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>de la largeur de l&apos;image</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>de la hauteur de l&apos;image</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>du filigrane</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Angle&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Position&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>En haut au centre</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>En bas au centre</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>IDS_X</source>
        <translation>X&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_Y</source>
        <translation>Y&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>Échec de l&apos;ouverture.</translation>
    </message>
</context>
<context>
    <name>IQLocaleTexts</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQOutputFile</name>
    <message>
        <source>The file could not be written completely.</source>
        <translation>Le fichier n&apos;a pas pu être écrit entièrement.</translation>
    </message>
    <message>
        <source>The temporary file cannot be locked: %1</source>
        <translation>Le fichier temporaire ne peut pas être verrouillé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>IQOutputReport</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>This format cannot be written here.</source>
        <translation>Ce format ne peut pas être écrit ici.</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>Un GIF doit mesurer au moins 16 pixels de chaque côté.</translation>
    </message>
    <message>
        <source>The converted image could not be written.</source>
        <translation>L&apos;image convertie n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>... and %1 more (see the details).</source>
        <translation>... et %1 de plus (voir les détails).</translation>
    </message>
</context>
<context>
    <name>IQReadableFile</name>
    <message>
        <source>This is a folder, not an image file.</source>
        <translation>Ceci est un dossier, pas un fichier image.</translation>
    </message>
    <message>
        <source>This is a pipe, socket or device, not an image file.</source>
        <translation>Ceci est un tube, un socket ou un périphérique, pas un fichier image.</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Préfixe&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Suffixe&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Commencer à&#xa0;:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Nom d&apos;origine</translation>
    </message>
</context>
<context>
    <name>IQRenameJournal</name>
    <message>
        <source>too many files for one rename</source>
        <translation>trop de fichiers pour un seul renommage</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>Mode&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>Par largeur</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>Par hauteur</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Résolution&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>pixels/pouce</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Agrandir les petites images</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Pourcentage&#xa0;:</translation>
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
        <translation>Rotation&#xa0;:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Retournement&#xa0;:</translation>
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
        <translation>Aucune</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Faire pivoter à gauche</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Faire pivoter à droite</translation>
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
        <translation>de la largeur de l&apos;image</translation>
    </message>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Police&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Style&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacité&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>Angle&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>Position&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>En haut au centre</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>En bas au centre</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>IDS_X</source>
        <translation>X&#xa0;:</translation>
    </message>
    <message>
        <source>IDS_Y</source>
        <translation>Y&#xa0;:</translation>
    </message>
</context>
<context>
    <name>IQWebpSavingHelper</name>
    <message>
        <source>There is not enough memory to encode the VovU file.</source>
        <translation>La mémoire est insuffisante pour encoder le fichier VovU.</translation>
    </message>
    <message>
        <source>The VovU encoder cannot encode this picture.</source>
        <translation>L&apos;encodeur VovU ne peut pas encoder cette image.</translation>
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
        <translation>Ou</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Faites glisser vos photos ici</translation>
    </message>
</context>
<context>
    <name>IQWorkerProgress</name>
    <message>
        <source>Stopping...</source>
        <translation>Arrêt en cours...</translation>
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
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>FAQ du produit</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contacter le service client</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>La langue a été changée. Veuillez redémarrer l&apos;application.</translation>
    </message>
    <message>
        <source>The program could not be restarted. The new language will be used the next time you start it.</source>
        <translation>Impossible de redémarrer le programme. La nouvelle langue sera utilisée au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Imprimante&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Aucune imprimante trouvée&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Orientation de la page&#xa0;:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Mode couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Ajuster à la page</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Échec de l&apos;impression.</translation>
    </message>
    <message>
        <source>The PDF file could not be written.</source>
        <translation>Impossible d&apos;écrire le fichier PDF.</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Choisir l&apos;emplacement du PDF</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>R&#xa0;:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>V&#xa0;:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B&#xa0;:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>IDS_SELECT_FOLDER</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>IDS_SAVE_FILE</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Sélectionner un filigrane</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Toutes les images</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Add Preset</source>
        <translation>Ajouter un préréglage</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Presets are unavailable: the preset database cannot be opened.</source>
        <translation>Préréglages indisponibles&#xa0;: impossible d&apos;ouvrir la base de données des préréglages.</translation>
    </message>
    <message>
        <source>This preset no longer exists.</source>
        <translation>Ce préréglage n&apos;existe plus.</translation>
    </message>
    <message>
        <source>This preset is damaged and cannot be loaded.</source>
        <translation>Ce préréglage est endommagé et ne peut pas être chargé.</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Veuillez saisir le nom du préréglage&#xa0;:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Veuillez saisir le nom du préréglage.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Un préréglage portant ce nom existe déjà.</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>Impossible d&apos;enregistrer le préréglage.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>Voulez-vous supprimer ce préréglage&#x202f;?</translation>
    </message>
    <message>
        <source>The preset could not be removed.</source>
        <translation>Impossible de supprimer le préréglage.</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn Off</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Activer</translation>
    </message>
</context>
</TS>
