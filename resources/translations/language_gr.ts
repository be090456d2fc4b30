<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>File name</source>
        <translation>Όνομα αρχείου</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Τύπος εγγράφου</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Μέγεθος αρχείου</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Δημιουργία αρχείου</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Τροποποίηση αρχείου</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Μέγεθος εικόνας</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Κατασκευαστής</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Μοντέλο</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Χρόνος έκθεσης</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Διάφραγμα</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Φλας</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Εστιακή απόσταση</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Ιστόγραμμα</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Ιδιότητες</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Κινούμενη εικόνα</translation>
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
            <numerusform>Η κινούμενη εικόνα είναι πολύ μεγάλη για μετατροπή: %Ln καρέ των %1 x %2 pixel. Για όλα τα καρέ μαζί μπορούν να μετατραπούν το πολύ %3 megapixel.</numerusform>
            <numerusform>Η κινούμενη εικόνα είναι πολύ μεγάλη για μετατροπή: %Ln καρέ των %1 x %2 pixel. Για όλα τα καρέ μαζί μπορούν να μετατραπούν το πολύ %3 megapixel.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBatchConversion</name>
    <message>
        <source>Batch conversion stopped. Files written before the stop: %1.</source>
        <translation>Η μαζική μετατροπή διακόπηκε. Αρχεία που γράφτηκαν πριν από τη διακοπή: %1.</translation>
    </message>
    <message>
        <source>Batch conversion finished. Converted: %1 of %2. Files written: %3.</source>
        <translation>Η μαζική μετατροπή ολοκληρώθηκε. Μετατράπηκαν: %1 από %2. Αρχεία που γράφτηκαν: %3.</translation>
    </message>
    <message>
        <source>%1 holds only the frames written before the stop.</source>
        <translation>Το %1 περιέχει μόνο τα καρέ που γράφτηκαν πριν από τη διακοπή.</translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>Δεν μετατράπηκαν:</translation>
    </message>
    <message>
        <source>Not converted, or converted from damaged files:</source>
        <translation>Δεν μετατράπηκαν ή μετατράπηκαν από κατεστραμμένα αρχεία:</translation>
    </message>
    <message>
        <source>Converted from damaged files:</source>
        <translation>Μετατράπηκαν από κατεστραμμένα αρχεία:</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Compression:</source>
        <translation>Συμπίεση:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Μαζική μετατροπή</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Έξοδος:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Μορφή:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Μετατροπή</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>Αντικατάσταση υπαρχόντων αρχείων</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Ποιότητα:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Διάρκεια:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Τύπος εικόνας</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Μέγεθος εικόνας</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Ο επιλεγμένος φάκελος δεν υπάρχει.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Ο φάκελος που επιλέξατε δεν έχει δικαιώματα εγγραφής.</translation>
    </message>
    <message>
        <source>not converted: %1</source>
        <translation>δεν θα μετατραπεί: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 … %2 (%n files)</source>
        <translation>
            <numerusform>%1 … %2 (%n αρχείο)</numerusform>
            <numerusform>%1 … %2 (%n αρχεία)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Προκαθορισμένες ρυθμίσεις</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Αλλαγή μεγέθους</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Περιστροφή &amp; αναστροφή</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Υδατογράφημα κειμένου</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Υδατογράφημα εικόνας</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Περίγραμμα</translation>
    </message>
</context>
<context>
    <name>IQBatchRenameDialog</name>
    <message>
        <source>Option:</source>
        <translation>Επιλογή:</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>Απευθείας μετονομασία των αρχείων.</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>Αντιγραφή με νέο όνομα σε φάκελο.</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Μαζική μετονομασία</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Πρόθεμα:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Επίθημα:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Νέο όνομα:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Αρχικό όνομα</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Έναρξη από:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Νέο όνομα</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Ο επιλεγμένος φάκελος δεν υπάρχει.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Ο φάκελος που επιλέξατε δεν έχει δικαιώματα εγγραφής.</translation>
    </message>
    <message>
        <source>A file of this name already exists; the next free name is used.</source>
        <translation>Υπάρχει ήδη αρχείο με αυτό το όνομα· θα χρησιμοποιηθεί το επόμενο ελεύθερο όνομα.</translation>
    </message>
</context>
<context>
    <name>IQBatchSourceCheck</name>
    <message>
        <source>The new name, prefix or suffix holds a folder separator.</source>
        <translation>Το νέο όνομα, το πρόθεμα ή η κατάληξη περιέχει διαχωριστικό φακέλων.</translation>
    </message>
    <message>
        <source>The file cannot be read as an image.</source>
        <translation>Το αρχείο δεν μπορεί να διαβαστεί ως εικόνα.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln frames; at most %1 are written as separate pictures. Convert it to GIF or VovU to keep it as an animation.</source>
        <translation>
            <numerusform>Το αρχείο περιέχει %Ln καρέ· γράφονται το πολύ %1 ως ξεχωριστές εικόνες. Μετατρέψτε το σε GIF ή VovU για να το κρατήσετε ως κινούμενη εικόνα.</numerusform>
            <numerusform>Το αρχείο περιέχει %Ln καρέ· γράφονται το πολύ %1 ως ξεχωριστές εικόνες. Μετατρέψτε το σε GIF ή VovU για να το κρατήσετε ως κινούμενη εικόνα.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBorderFrame</name>
    <message>
        <source>IDS_BORDER_WIDTH</source>
        <translation>Πλάτος:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Χρώμα:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Αδιαφάνεια:</translation>
    </message>
</context>
<context>
    <name>IQChildReader</name>
    <message numerus="yes">
        <source>The file could not be read within %n seconds.</source>
        <translation>
            <numerusform>Το αρχείο δεν μπόρεσε να διαβαστεί μέσα σε %n δευτερόλεπτο.</numerusform>
            <numerusform>Το αρχείο δεν μπόρεσε να διαβαστεί μέσα σε %n δευτερόλεπτα.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file needs more than %1 MB to be read.</source>
        <translation>Το αρχείο χρειάζεται περισσότερα από %1 MB για να διαβαστεί.</translation>
    </message>
    <message>
        <source>The reader failed on this file.</source>
        <translation>Ο αναγνώστης απέτυχε σε αυτό το αρχείο.</translation>
    </message>
    <message>
        <source>The reader for this kind of file could not be started.</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση του αναγνώστη για αυτό το είδος αρχείου.</translation>
    </message>
</context>
<context>
    <name>IQConvertThread</name>
    <message>
        <source>No output folder is chosen.</source>
        <translation>Δεν έχει επιλεγεί φάκελος εξόδου.</translation>
    </message>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>Η ανάγνωση της εικόνας χρειάζεται περισσότερα από %1 MB μνήμης.</translation>
    </message>
    <message>
        <source>This format is not written in a batch.</source>
        <translation>Αυτή η μορφή δεν γράφεται σε μαζική επεξεργασία.</translation>
    </message>
    <message>
        <source>The converted file cannot be written.</source>
        <translation>Το αρχείο που μετατράπηκε δεν μπορεί να γραφτεί.</translation>
    </message>
    <message>
        <source>The converted file cannot be written: %1</source>
        <translation>Δεν είναι δυνατή η εγγραφή του μετατρεπόμενου αρχείου: %1</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>Ένα GIF χρειάζεται τουλάχιστον 16 pixel σε κάθε πλευρά.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 frames cannot be read and are left out.</source>
        <translation>
            <numerusform>%n από %1 καρέ δεν μπορεί να διαβαστεί και παραλείπεται.</numerusform>
            <numerusform>%n από %1 καρέ δεν μπορούν να διαβαστούν και παραλείπονται.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQCropDialog</name>
    <message>
        <source>Crop</source>
        <translation>Περικοπή</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Πλάτος:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Ύψος:</translation>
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
        <translation>Αναλογία</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Ελεύθερο</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Τετράγωνο</translation>
    </message>
</context>
<context>
    <name>IQDecodeDamage</name>
    <message>
        <source>The file is damaged: part of the picture is missing.</source>
        <translation>Το αρχείο είναι κατεστραμμένο: λείπει μέρος της εικόνας.</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του τρέχοντος αρχείου. Είτε είναι κατεστραμμένο είτε δεν υποστηρίζεται.</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Μαζική μετατροπή</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Κατάργηση</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Εξαγωγή PDF</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Δημιουργία εικονιδίων</translation>
    </message>
    <message>
        <source>AI Super Resolution</source>
        <translation>Υπερανάλυση με ΤΝ</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Περικοπή</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>Κρατήστε πατημένο για να εμφανιστεί η αρχική εικόνα.</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Are you sure you want to remove it? (The original file will be retained.)</source>
        <translation>Είστε βέβαιοι ότι θέλετε να το καταργήσετε; (Το αρχικό αρχείο θα διατηρηθεί.)</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Να μην εμφανιστεί ξανά</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>Η εξαγωγή του αρχείου απέτυχε.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Μετατροπή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>Το πλάτος και το ύψος της εικόνας δεν είναι ίσα. Αλλάξτε το μέγεθός της και δοκιμάστε ξανά.</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Compression:</source>
        <translation>Συμπίεση:</translation>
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
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>Επιλογή:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>Εξαγωγή τρέχοντος καρέ</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>Εξαγωγή όλων των καρέ</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>Εξαγωγή κινούμενης εικόνας</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Μορφή:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Ποιότητα:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Διάρκεια:</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Έξοδος:</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>Εφαρμογή ρυθμίσεων μετατροπής</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Ο επιλεγμένος φάκελος δεν υπάρχει.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Ο φάκελος που επιλέξατε δεν έχει δικαιώματα εγγραφής.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>Το %1 υπάρχει ήδη. Θέλετε να το αντικαταστήσετε;</translation>
    </message>
</context>
<context>
    <name>IQExportJob</name>
    <message>
        <source>Files written: %1.</source>
        <translation>Αρχεία που γράφτηκαν: %1.</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>Η εξαγωγή ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>IQFileCost</name>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>Η ανάγνωση της εικόνας χρειάζεται περισσότερα από %1 MB μνήμης.</translation>
    </message>
    <message>
        <source>The image holds far more picture data than its size needs, so it is not read.</source>
        <translation>Η εικόνα περιέχει πολύ περισσότερα δεδομένα εικόνας από όσα χρειάζεται το μέγεθός της, γι&apos; αυτό δεν διαβάζεται.</translation>
    </message>
    <message numerus="yes">
        <source>The JPEG file is made of more than %n scans, far more than a picture needs, so it is not read.</source>
        <translation>
            <numerusform>Το αρχείο JPEG αποτελείται από περισσότερες από %n σάρωση, πολύ περισσότερες από όσες χρειάζεται μια εικόνα, γι&apos; αυτό δεν διαβάζεται.</numerusform>
            <numerusform>Το αρχείο JPEG αποτελείται από περισσότερες από %n σαρώσεις, πολύ περισσότερες από όσες χρειάζεται μια εικόνα, γι&apos; αυτό δεν διαβάζεται.</numerusform>
        </translation>
    </message>
    <message>
        <source>The compressed SVG file unpacks to more than %1 MB, so it is not read.</source>
        <translation>Το συμπιεσμένο αρχείο SVG αποσυμπιέζεται σε περισσότερα από %1 MB, γι&apos; αυτό δεν διαβάζεται.</translation>
    </message>
    <message>
        <source>The MNG file draws more than %1 megapixels without a pause (its pictures and loops together), so it is not read.</source>
        <translation>Το αρχείο MNG σχεδιάζει περισσότερα από %1 megapixel χωρίς παύση (οι εικόνες και οι βρόχοι του μαζί), γι&apos; αυτό δεν διαβάζεται.</translation>
    </message>
    <message numerus="yes">
        <source>The ICNS file is made of more than %n blocks, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>Το αρχείο ICNS αποτελείται από περισσότερα από %n μπλοκ, πολύ περισσότερα από όσα χρειάζεται ένα εικονίδιο, γι&apos; αυτό δεν διαβάζεται.</numerusform>
            <numerusform>Το αρχείο ICNS αποτελείται από περισσότερα από %n μπλοκ, πολύ περισσότερα από όσα χρειάζεται ένα εικονίδιο, γι&apos; αυτό δεν διαβάζεται.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The ICO file lists more than %n pictures, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>Το αρχείο ICO περιέχει περισσότερες από %n εικόνα, πολύ περισσότερες από όσες χρειάζεται ένα εικονίδιο, γι&apos; αυτό δεν διαβάζεται.</numerusform>
            <numerusform>Το αρχείο ICO περιέχει περισσότερες από %n εικόνες, πολύ περισσότερες από όσες χρειάζεται ένα εικονίδιο, γι&apos; αυτό δεν διαβάζεται.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A page of the TIFF file is made of JPEG strips or tiles that together have more scans than the %n a picture of its size may have, so it is not read.</source>
        <translation>
            <numerusform>Μια σελίδα του αρχείου TIFF αποτελείται από λωρίδες ή πλακίδια JPEG που μαζί έχουν περισσότερες σαρώσεις από όσες επιτρέπονται σε μια εικόνα του μεγέθους της (το πολύ %n), γι&apos; αυτό δεν διαβάζεται.</numerusform>
            <numerusform>Μια σελίδα του αρχείου TIFF αποτελείται από λωρίδες ή πλακίδια JPEG που μαζί έχουν περισσότερες σαρώσεις από όσες επιτρέπονται σε μια εικόνα του μεγέθους της (το πολύ %n), γι&apos; αυτό δεν διαβάζεται.</numerusform>
        </translation>
    </message>
    <message>
        <source>The image&apos;s texts, colour profiles and camera data come to at least %1 MB as they are read, more than the %2 MB a picture may carry, so it is not read.</source>
        <translation>Τα κείμενα, τα προφίλ χρωμάτων και τα δεδομένα φωτογραφικής μηχανής της εικόνας φτάνουν τουλάχιστον τα %1 MB κατά την ανάγνωση, περισσότερα από τα %2 MB που μπορεί να φέρει μια εικόνα, γι&apos; αυτό δεν διαβάζεται.</translation>
    </message>
    <message>
        <source>The TIFF file is cut into %1 strips or tiles, far more than a picture of its size needs, so it is not read.</source>
        <translation>Το αρχείο TIFF είναι χωρισμένο σε %1 λωρίδες ή πλακίδια, πολύ περισσότερα από όσα χρειάζεται μια εικόνα αυτού του μεγέθους, γι&apos; αυτό δεν διαβάζεται.</translation>
    </message>
    <message>
        <source>One of the image&apos;s texts or camera data is larger than the %1 MB a reader takes in one piece, so it is not read.</source>
        <translation>Ένα από τα κείμενα ή τα δεδομένα φωτογραφικής μηχανής της εικόνας είναι μεγαλύτερο από τα %1 MB που δέχεται ένας αναγνώστης σε ένα κομμάτι, γι&apos; αυτό δεν διαβάζεται.</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>Include icon size:</source>
        <translation>Συμπερίληψη μεγεθών εικονιδίου:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>Η ποιότητα μπορεί να είναι χαμηλή.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Δημιουργία εικονιδίων</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Αποθήκευση εικονιδίου</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Η αποθήκευση απέτυχε.</translation>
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
        <translation>Μετατροπή</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Κατάργηση</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Μαζική μετονομασία</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Μετατροπή επιλεγμένων εικόνων</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Μετατροπή όλων των εικόνων</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message numerus="yes">
        <source>%n Photo(s)</source>
        <translation>
            <numerusform>%n φωτογραφία</numerusform>
            <numerusform>%n φωτογραφίες</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is still hidden as %2</source>
        <translation>Το %1 είναι ακόμη κρυφό ως %2</translation>
    </message>
    <message>
        <source>The record is kept as %1.</source>
        <translation>Η καταγραφή φυλάσσεται ως %1.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was set aside unread, as it does not describe a rename this program made.</source>
        <translation>Η καταγραφή μιας μετονομασίας που διακόπηκε παραμερίστηκε χωρίς να διαβαστεί, επειδή δεν περιγράφει μετονομασία αυτού του προγράμματος.</translation>
    </message>
    <message>
        <source>No file was renamed: the plan that lets a rename cut short be finished or undone could not be saved in %1 (%2).</source>
        <translation>Κανένα αρχείο δεν μετονομάστηκε: το σχέδιο που επιτρέπει να ολοκληρωθεί ή να αναιρεθεί μια μετονομασία που διακόπηκε δεν αποθηκεύτηκε στο %1 (%2).</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been finished: %n file(s) were given their new names.</source>
        <translation>
            <numerusform>Μια μετονομασία που διακόπηκε ολοκληρώθηκε: %n αρχείο πήρε το νέο του όνομα.</numerusform>
            <numerusform>Μια μετονομασία που διακόπηκε ολοκληρώθηκε: %n αρχεία πήραν τα νέα τους ονόματα.</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short after every file had its new name, so no file had to move.</source>
        <translation>Μια μετονομασία διακόπηκε αφού κάθε αρχείο είχε ήδη το νέο του όνομα, οπότε κανένα αρχείο δεν χρειάστηκε να μετακινηθεί.</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been undone: %n file(s) were given their old names back.</source>
        <translation>
            <numerusform>Μια μετονομασία που διακόπηκε αναιρέθηκε: %n αρχείο πήρε πίσω το παλιό του όνομα.</numerusform>
            <numerusform>Μια μετονομασία που διακόπηκε αναιρέθηκε: %n αρχεία πήραν πίσω τα παλιά τους ονόματα.</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short before any file had moved, so no file had to move.</source>
        <translation>Μια μετονομασία διακόπηκε πριν μετακινηθεί οποιοδήποτε αρχείο, οπότε κανένα αρχείο δεν χρειάστηκε να μετακινηθεί.</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Φωτογραφία</translation>
    </message>
    <message numerus="yes">
        <source>%n renames were cut short.</source>
        <translation>
            <numerusform>%n μετονομασία διακόπηκε.</numerusform>
            <numerusform>%n μετονομασίες διακόπηκαν.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their new names.</source>
        <translation>
            <numerusform>%n αρχείο πήρε το νέο του όνομα.</numerusform>
            <numerusform>%n αρχεία πήραν τα νέα τους ονόματα.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their old names back.</source>
        <translation>
            <numerusform>%n αρχείο πήρε πίσω το παλιό του όνομα.</numerusform>
            <numerusform>%n αρχεία πήραν πίσω τα παλιά τους ονόματα.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) were set aside unread, as they do not describe a rename this program made.</source>
        <translation>
            <numerusform>%n καταγραφή παραμερίστηκε χωρίς να διαβαστεί, επειδή δεν περιγράφει μετονομασία αυτού του προγράμματος.</numerusform>
            <numerusform>%n καταγραφές παραμερίστηκαν χωρίς να διαβαστούν, επειδή δεν περιγράφουν μετονομασία αυτού του προγράμματος.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be renamed.</source>
        <translation>
            <numerusform>%n αρχείο δεν ήταν δυνατό να μετονομαστεί.</numerusform>
            <numerusform>%n αρχεία δεν ήταν δυνατό να μετονομαστούν.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them stay under a hidden name until the next start or rename tries again to put them back.</source>
        <translation>
            <numerusform>%n από αυτά μένει με κρυφό όνομα έως ότου η επόμενη εκκίνηση ή μετονομασία προσπαθήσει ξανά να το επαναφέρει.</numerusform>
            <numerusform>%n από αυτά μένουν με κρυφό όνομα έως ότου η επόμενη εκκίνηση ή μετονομασία προσπαθήσει ξανά να τα επαναφέρει.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) named in a record set aside stay under a hidden name; the details say where.</source>
        <translation>
            <numerusform>%n αρχείο που αναφέρεται σε καταγραφή που παραμερίστηκε μένει με κρυφό όνομα· οι λεπτομέρειες λένε πού.</numerusform>
            <numerusform>%n αρχεία που αναφέρονται σε καταγραφή που παραμερίστηκε μένουν με κρυφό όνομα· οι λεπτομέρειες λένε πού.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as they were no longer there: another program moved or deleted them.</source>
        <translation>
            <numerusform>%n αρχείο δεν μετονομάστηκε, επειδή δεν υπήρχε πια: ένα άλλο πρόγραμμα το μετακίνησε ή το διέγραψε.</numerusform>
            <numerusform>%n αρχεία δεν μετονομάστηκαν, επειδή δεν υπήρχαν πια: ένα άλλο πρόγραμμα τα μετακίνησε ή τα διέγραψε.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their new name would be longer than the file system allows.</source>
        <translation>
            <numerusform>%n αρχείο δεν μετονομάστηκε, επειδή το νέο του όνομα θα ήταν μεγαλύτερο από όσο επιτρέπει το σύστημα αρχείων.</numerusform>
            <numerusform>%n αρχεία δεν μετονομάστηκαν, επειδή το νέο τους όνομα θα ήταν μεγαλύτερο από όσο επιτρέπει το σύστημα αρχείων.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as another file took their new name meanwhile.</source>
        <translation>
            <numerusform>%n αρχείο δεν μετονομάστηκε, επειδή στο μεταξύ ένα άλλο αρχείο πήρε το νέο του όνομα.</numerusform>
            <numerusform>%n αρχεία δεν μετονομάστηκαν, επειδή στο μεταξύ άλλα αρχεία πήραν τα νέα τους ονόματα.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as you have no rights to change their folder.</source>
        <translation>
            <numerusform>%n αρχείο δεν μετονομάστηκε, επειδή δεν έχετε δικαίωμα να αλλάξετε τον φάκελό του.</numerusform>
            <numerusform>%n αρχεία δεν μετονομάστηκαν, επειδή δεν έχετε δικαίωμα να αλλάξετε τον φάκελό τους.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their folder is read-only.</source>
        <translation>
            <numerusform>%n αρχείο δεν μετονομάστηκε, επειδή ο φάκελός του είναι μόνο για ανάγνωση.</numerusform>
            <numerusform>%n αρχεία δεν μετονομάστηκαν, επειδή ο φάκελός τους είναι μόνο για ανάγνωση.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk is full.</source>
        <translation>
            <numerusform>%n αρχείο δεν μετονομάστηκε, επειδή ο δίσκος είναι γεμάτος.</numerusform>
            <numerusform>%n αρχεία δεν μετονομάστηκαν, επειδή ο δίσκος είναι γεμάτος.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk could not be read or written.</source>
        <translation>
            <numerusform>%n αρχείο δεν μετονομάστηκε, επειδή δεν ήταν δυνατή η ανάγνωση ή η εγγραφή του δίσκου.</numerusform>
            <numerusform>%n αρχεία δεν μετονομάστηκαν, επειδή δεν ήταν δυνατή η ανάγνωση ή η εγγραφή του δίσκου.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: %1.</source>
        <translation>
            <numerusform>%n αρχείο δεν μετονομάστηκε: %1.</numerusform>
            <numerusform>%n αρχεία δεν μετονομάστηκαν: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 keeps its name</source>
        <translation>Το %1 κρατά το όνομά του</translation>
    </message>
    <message>
        <source>%1 is now %2</source>
        <translation>Το %1 είναι τώρα %2</translation>
    </message>
    <message>
        <source>%1 was not found where it was; the next start or rename looks for it there again</source>
        <translation>Το %1 δεν βρέθηκε εκεί που ήταν· η επόμενη εκκίνηση ή μετονομασία θα το αναζητήσει ξανά εκεί</translation>
    </message>
    <message>
        <source>%1 was found under none of its names</source>
        <translation>Το %1 δεν βρέθηκε με κανένα από τα ονόματά του</translation>
    </message>
    <message>
        <source>%1 was found under none of its names; %2 may be it, saved over by another program</source>
        <translation>Το %1 δεν βρέθηκε με κανένα από τα ονόματά του· ίσως είναι το %2, πάνω στο οποίο αποθήκευσε άλλο πρόγραμμα</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not found where they were, as their folder is gone, moved, empty or on a disk that is not mounted. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>%n αρχείο δεν βρέθηκε εκεί που ήταν, επειδή ο φάκελός του λείπει, μετακινήθηκε, είναι άδειος ή βρίσκεται σε δίσκο που δεν είναι προσαρτημένος. Η καταγραφή διατηρείται, και η επόμενη εκκίνηση ή μετονομασία θα το αναζητήσει ξανά εκεί· οι λεπτομέρειες λένε πού ήταν.</numerusform>
            <numerusform>%n αρχεία δεν βρέθηκαν εκεί που ήταν, επειδή ο φάκελός τους λείπει, μετακινήθηκε, είναι άδειος ή βρίσκεται σε δίσκο που δεν είναι προσαρτημένος. Η καταγραφή διατηρείται, και η επόμενη εκκίνηση ή μετονομασία θα τα αναζητήσει ξανά εκεί· οι λεπτομέρειες λένε πού ήταν.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as other files hold both their names; the next start or rename tries again.</source>
        <translation>
            <numerusform>%n αρχείο μένει με κρυφό όνομα, επειδή άλλα αρχεία έχουν και τα δύο ονόματά του· η επόμενη εκκίνηση ή μετονομασία θα προσπαθήσει ξανά.</numerusform>
            <numerusform>%n αρχεία μένουν με κρυφό όνομα, επειδή άλλα αρχεία έχουν και τα δύο ονόματά τους· η επόμενη εκκίνηση ή μετονομασία θα προσπαθήσει ξανά.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are out of reach: another folder or disk now stands where their folder was. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>%n αρχείο είναι εκτός εμβέλειας: ένας άλλος φάκελος ή δίσκος βρίσκεται τώρα εκεί όπου ήταν ο φάκελός του. Η καταγραφή διατηρείται, και η επόμενη εκκίνηση ή μετονομασία θα το αναζητήσει ξανά εκεί· οι λεπτομέρειες λένε πού ήταν.</numerusform>
            <numerusform>%n αρχεία είναι εκτός εμβέλειας: ένας άλλος φάκελος ή δίσκος βρίσκεται τώρα εκεί όπου ήταν ο φάκελός τους. Η καταγραφή διατηρείται, και η επόμενη εκκίνηση ή μετονομασία θα τα αναζητήσει ξανά εκεί· οι λεπτομέρειες λένε πού ήταν.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as their disk is read-only; the next start or rename tries again.</source>
        <translation>
            <numerusform>%n αρχείο παραμένει με κρυφό όνομα, επειδή ο δίσκος του είναι μόνο για ανάγνωση· η επόμενη εκκίνηση ή μετονομασία θα προσπαθήσει ξανά.</numerusform>
            <numerusform>%n αρχεία παραμένουν με κρυφό όνομα, επειδή ο δίσκος τους είναι μόνο για ανάγνωση· η επόμενη εκκίνηση ή μετονομασία θα προσπαθήσει ξανά.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were found under none of their names: another program moved or deleted them; the details name them.</source>
        <translation>
            <numerusform>%n αρχείο δεν βρέθηκε με κανένα από τα ονόματά του: άλλο πρόγραμμα το μετακίνησε ή το διέγραψε· οι λεπτομέρειες το αναφέρουν.</numerusform>
            <numerusform>%n αρχεία δεν βρέθηκαν με κανένα από τα ονόματά τους: άλλο πρόγραμμα τα μετακίνησε ή τα διέγραψε· οι λεπτομέρειες τα αναφέρουν.</numerusform>
        </translation>
    </message>
    <message>
        <source>If their folder was deleted for good, Stop Looking sets the record aside.</source>
        <translation>Αν ο φάκελός τους διαγράφηκε οριστικά, το «Διακοπή αναζήτησης» παραμερίζει την καταγραφή.</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was damaged and was read as far as it could be; the files it had hidden were looked for by their hidden names.</source>
        <translation>Η καταγραφή μιας μετονομασίας που διακόπηκε ήταν κατεστραμμένη και διαβάστηκε όσο ήταν δυνατό· τα αρχεία που είχε κρύψει αναζητήθηκαν με τα κρυφά τους ονόματα.</translation>
    </message>
    <message>
        <source>A rename that was cut short could not be put right yet.</source>
        <translation>Μια μετονομασία που διακόπηκε δεν ήταν ακόμη δυνατό να διορθωθεί.</translation>
    </message>
    <message>
        <source>A rename that was cut short could be neither finished nor undone.</source>
        <translation>Μια μετονομασία που διακόπηκε δεν ήταν δυνατό ούτε να ολοκληρωθεί ούτε να αναιρεθεί.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were moved; the details say where.</source>
        <translation>
            <numerusform>%n αρχείο μετακινήθηκε· οι λεπτομέρειες λένε πού.</numerusform>
            <numerusform>%n αρχεία μετακινήθηκαν· οι λεπτομέρειες λένε πού.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) now have their new names and the others their old ones, as other files hold names the rest need; the details name each.</source>
        <translation>
            <numerusform>%n αρχείο έχει τώρα το νέο του όνομα και τα υπόλοιπα τα παλιά τους, επειδή άλλα αρχεία έχουν ονόματα που χρειάζονται τα υπόλοιπα· οι λεπτομέρειες αναφέρουν το καθένα.</numerusform>
            <numerusform>%n αρχεία έχουν τώρα τα νέα τους ονόματα και τα υπόλοιπα τα παλιά τους, επειδή άλλα αρχεία έχουν ονόματα που χρειάζονται τα υπόλοιπα· οι λεπτομέρειες αναφέρουν το καθένα.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of them were damaged and were read as far as they could be.</source>
        <translation>
            <numerusform>%n καταγραφή τους ήταν κατεστραμμένη και διαβάστηκε όσο ήταν δυνατό.</numerusform>
            <numerusform>%n καταγραφές τους ήταν κατεστραμμένες και διαβάστηκαν όσο ήταν δυνατό.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: another program moved or deleted their folder, or another folder of the rename, while it ran, so the rename stopped.</source>
        <translation>
            <numerusform>%n αρχείο δεν μετονομάστηκε: άλλο πρόγραμμα μετακίνησε ή διέγραψε τον φάκελό του, ή άλλον φάκελο της μετονομασίας, ενώ αυτή εκτελούνταν, οπότε η μετονομασία σταμάτησε.</numerusform>
            <numerusform>%n αρχεία δεν μετονομάστηκαν: άλλο πρόγραμμα μετακίνησε ή διέγραψε τον φάκελό τους, ή άλλον φάκελο της μετονομασίας, ενώ αυτή εκτελούνταν, οπότε η μετονομασία σταμάτησε.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop Looking</source>
        <translation>Διακοπή αναζήτησης</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) had their new names before it stopped.</source>
        <translation>
            <numerusform>%n αρχείο είχε ήδη το νέο του όνομα πριν σταματήσει.</numerusform>
            <numerusform>%n αρχεία είχαν ήδη τα νέα τους ονόματα πριν σταματήσει.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 was not found again.</source>
        <translation>Ο φάκελος %1 δεν βρέθηκε ξανά.</translation>
    </message>
    <message>
        <source>The folder %1 is now %2; the files are there.</source>
        <translation>Ο φάκελος %1 είναι τώρα %2· τα αρχεία βρίσκονται εκεί.</translation>
    </message>
</context>
<context>
    <name>IQImageSavingHelper</name>
    <message>
        <source>Its colour profile of %1 MB is more than a %2 file holds and was left out.</source>
        <translation>Το προφίλ χρωμάτων των %1 MB υπερβαίνει όσα χωράει ένα αρχείο %2 και παραλείφθηκε.</translation>
    </message>
    <message numerus="yes">
        <source>The picture is %1 x %2 pixels, too large for a %3 file: it holds at most %Ln pixels on each side.</source>
        <translation>
            <numerusform>Η εικόνα έχει %1 x %2 pixel, πολύ μεγάλη για αρχείο %3: χωράει το πολύ %Ln pixel σε κάθε πλευρά.</numerusform>
            <numerusform>Η εικόνα έχει %1 x %2 pixel, πολύ μεγάλη για αρχείο %3: χωράει το πολύ %Ln pixel σε κάθε πλευρά.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQImageStampFrame</name>
    <message>
        <source>Select Stamp</source>
        <translation>Επιλογή υδατογραφήματος</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Κατάργηση υδατογραφήματος</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Αδιαφάνεια:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Κλίμακα:</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>του πλάτους της εικόνας</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>του ύψους της εικόνας</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>του υδατογραφήματος</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Γωνία:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Θέση:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Πάνω αριστερά</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Κάτω αριστερά</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Κέντρο</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Πάνω δεξιά</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Κάτω δεξιά</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Πάνω στο κέντρο</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Κάτω στο κέντρο</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Προσαρμοσμένη</translation>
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
        <translation>Το άνοιγμα απέτυχε.</translation>
    </message>
</context>
<context>
    <name>IQLocaleTexts</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n μπάιτ</numerusform>
            <numerusform>%n μπάιτ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQOutputFile</name>
    <message>
        <source>The file could not be written completely.</source>
        <translation>Δεν ήταν δυνατή η πλήρης εγγραφή του αρχείου.</translation>
    </message>
    <message>
        <source>The temporary file cannot be locked: %1</source>
        <translation>Δεν είναι δυνατό να κλειδωθεί το προσωρινό αρχείο: %1</translation>
    </message>
</context>
<context>
    <name>IQOutputReport</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου.</translation>
    </message>
    <message>
        <source>This format cannot be written here.</source>
        <translation>Αυτή η μορφή δεν μπορεί να γραφτεί εδώ.</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>Ένα GIF χρειάζεται τουλάχιστον 16 pixel σε κάθε πλευρά.</translation>
    </message>
    <message>
        <source>The converted image could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή της εικόνας που μετατράπηκε.</translation>
    </message>
    <message>
        <source>... and %1 more (see the details).</source>
        <translation>... και %1 ακόμη (δείτε τις λεπτομέρειες).</translation>
    </message>
</context>
<context>
    <name>IQReadableFile</name>
    <message>
        <source>This is a folder, not an image file.</source>
        <translation>Αυτό είναι φάκελος, όχι αρχείο εικόνας.</translation>
    </message>
    <message>
        <source>This is a pipe, socket or device, not an image file.</source>
        <translation>Αυτό είναι σωλήνωση, υποδοχή ή συσκευή, όχι αρχείο εικόνας.</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Πρόθεμα:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Επίθημα:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Νέο όνομα:</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Έναρξη από:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Αρχικό όνομα</translation>
    </message>
</context>
<context>
    <name>IQRenameJournal</name>
    <message>
        <source>too many files for one rename</source>
        <translation>πάρα πολλά αρχεία για μία μετονομασία</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>ο φάκελος δεν μπορεί να δημιουργηθεί</translation>
    </message>
</context>
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>Κατά πλάτος</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>Κατά ύψος</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>Ποσοστό</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Ελεύθερο</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>Πλάτος:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Ύψος:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Ανάλυση:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>pixel/ίντσα</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Μεγέθυνση μικρών εικόνων</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Ποσοστό:</translation>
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
        <translation>Περιστροφή:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Αναστροφή:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Οριζόντια</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Κατακόρυφα</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>Καμία</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Περιστροφή αριστερά</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Περιστροφή δεξιά</translation>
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
        <translation>του πλάτους της εικόνας</translation>
    </message>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Γραμματοσειρά:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Στυλ:</translation>
    </message>
    <message>
        <source>IDS_NORMAL</source>
        <translation>Κανονική</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>Έντονα</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>Πλάγια</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Χρώμα:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Αδιαφάνεια:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Μέγεθος:</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>Αυτόματο</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Ελεύθερο</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>Γωνία:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>Θέση:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Πάνω αριστερά</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Κάτω αριστερά</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Κέντρο</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Πάνω δεξιά</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Κάτω δεξιά</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Πάνω στο κέντρο</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Κάτω στο κέντρο</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Προσαρμοσμένη</translation>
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
        <translation>Δεν υπάρχει αρκετή μνήμη για την κωδικοποίηση του αρχείου VovU.</translation>
    </message>
    <message>
        <source>The VovU encoder cannot encode this picture.</source>
        <translation>Ο κωδικοποιητής VovU δεν μπορεί να κωδικοποιήσει αυτή την εικόνα.</translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>Ή</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Σύρετε τις φωτογραφίες σας εδώ</translation>
    </message>
</context>
<context>
    <name>IQWorkerProgress</name>
    <message>
        <source>Stopping...</source>
        <translation>Διακοπή...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Μενού</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Ελαχιστοποίηση</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Ηλεκτρονική βοήθεια</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Συχνές ερωτήσεις προϊόντος</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Επικοινωνία με την εξυπηρέτηση πελατών</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Η γλώσσα άλλαξε με επιτυχία. Επανεκκινήστε την εφαρμογή.</translation>
    </message>
    <message>
        <source>The program could not be restarted. The new language will be used the next time you start it.</source>
        <translation>Δεν ήταν δυνατή η επανεκκίνηση του προγράμματος. Η νέα γλώσσα θα χρησιμοποιηθεί την επόμενη φορά που θα το ξεκινήσετε.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Εκτυπωτής:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Δεν βρέθηκαν εκτυπωτές&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Προσανατολισμός σελίδας:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Κατακόρυφος</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Οριζόντιος</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Λειτουργία χρώματος:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Κλίμακα του γκρι</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Έγχρωμο</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Προσαρμογή στη σελίδα</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Η εκτύπωση απέτυχε.</translation>
    </message>
    <message>
        <source>The PDF file could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου PDF.</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Επιλογή θέσης PDF</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Χρώμα:</translation>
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
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>IDS_SELECT_FOLDER</source>
        <translation>Επιλογή φακέλου</translation>
    </message>
    <message>
        <source>IDS_SAVE_FILE</source>
        <translation>Αποθήκευση αρχείου</translation>
    </message>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Επιλογή υδατογραφήματος</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Δεν είναι δυνατή η εγγραφή του %1</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Όλες οι εικόνες</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Add Preset</source>
        <translation>Προσθήκη προεπιλογής</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Κατάργηση προεπιλογής</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμοσμένη</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Presets are unavailable: the preset database cannot be opened.</source>
        <translation>Οι προεπιλογές δεν είναι διαθέσιμες: η βάση δεδομένων προεπιλογών δεν μπορεί να ανοίξει.</translation>
    </message>
    <message>
        <source>This preset no longer exists.</source>
        <translation>Αυτή η προεπιλογή δεν υπάρχει πλέον.</translation>
    </message>
    <message>
        <source>This preset is damaged and cannot be loaded.</source>
        <translation>Αυτή η προεπιλογή είναι κατεστραμμένη και δεν μπορεί να φορτωθεί.</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Αποθήκευση προεπιλογής</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Πληκτρολογήστε όνομα προεπιλογής:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Πληκτρολογήστε όνομα προεπιλογής.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Υπάρχει ήδη μια προεπιλογή με αυτό το όνομα.</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της προεπιλογής.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>Θέλετε να καταργήσετε αυτήν την προεπιλογή;</translation>
    </message>
    <message>
        <source>The preset could not be removed.</source>
        <translation>Δεν ήταν δυνατή η κατάργηση της προεπιλογής.</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn Off</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Ενεργοποίηση</translation>
    </message>
</context>
</TS>
