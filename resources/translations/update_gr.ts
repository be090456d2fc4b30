<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>Downloader</name>
    <message>
        <source>Updater</source>
        <translation>Ενημέρωση</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>Λήψη ενημερώσεων</translation>
    </message>
    <message>
        <source>Downloading updates (%1 of %2)</source>
        <translation>Λήψη ενημερώσεων (%1 από %2)</translation>
    </message>
    <message>
        <source>Downloading updates...</source>
        <translation>Λήψη ενημερώσεων…</translation>
    </message>
    <message>
        <source>Time remaining: unknown</source>
        <translation>Υπολειπόμενος χρόνος: άγνωστος</translation>
    </message>
    <message>
        <source>Time remaining: %1</source>
        <translation>Υπολειπόμενος χρόνος: %1</translation>
    </message>
    <message>
        <source>The installer will open separately...</source>
        <translation>Το πρόγραμμα εγκατάστασης θα ανοίξει ξεχωριστά…</translation>
    </message>
    <message>
        <source>Time remaining: 0 minutes</source>
        <translation>Υπολειπόμενος χρόνος: 0 λεπτά</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n byte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s)</source>
        <translation>
            <numerusform>περίπου %n ώρα</numerusform>
            <numerusform>περίπου %n ώρες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n λεπτό</numerusform>
            <numerusform>%n λεπτά</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n δευτερόλεπτο</numerusform>
            <numerusform>%n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Cannot execute downloaded package!</source>
        <translation>Δεν είναι δυνατή η εκτέλεση του πακέτου που λήφθηκε!</translation>
    </message>
    <message>
        <source>The download was stopped because the update is larger than expected.</source>
        <translation>Η λήψη διακόπηκε επειδή η ενημέρωση είναι μεγαλύτερη από το αναμενόμενο.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Η λήψη ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>Click &quot;OK&quot; to begin installing the update</source>
        <translation>Κάντε κλικ στο &quot;Εντάξει&quot; για να ξεκινήσει η εγκατάσταση της ενημέρωσης</translation>
    </message>
    <message>
        <source>In order to install the update, you may need to quit the application.</source>
        <translation>Για να εγκαταστήσετε την ενημέρωση, ίσως χρειαστεί να τερματίσετε την εφαρμογή.</translation>
    </message>
    <message>
        <source>In order to install the update, you may need to quit the application. This is a mandatory update, exiting now will close the application</source>
        <translation>Για να εγκαταστήσετε την ενημέρωση, ίσως χρειαστεί να τερματίσετε την εφαρμογή. Αυτή είναι υποχρεωτική ενημέρωση· αν βγείτε τώρα, η εφαρμογή θα κλείσει</translation>
    </message>
    <message>
        <source>Click the &quot;Open&quot; button to apply the update</source>
        <translation>Κάντε κλικ στο κουμπί &quot;Άνοιγμα&quot; για να εφαρμόσετε την ενημέρωση</translation>
    </message>
    <message>
        <source>Cannot find downloaded update!</source>
        <translation>Δεν βρέθηκε η ενημέρωση που λήφθηκε!</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να ακυρώσετε τη λήψη;</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download? This is a mandatory update, exiting now will close the application</source>
        <translation>Είστε βέβαιοι ότι θέλετε να ακυρώσετε τη λήψη; Αυτή είναι υποχρεωτική ενημέρωση· αν βγείτε τώρα, η εφαρμογή θα κλείσει</translation>
    </message>
    <message>
        <source>The downloaded update failed its signature check and was not kept.</source>
        <translation>Η ενημέρωση που λήφθηκε απέτυχε στον έλεγχο υπογραφής και δεν διατηρήθηκε.</translation>
    </message>
    <message>
        <source>The downloaded update has changed since it was checked, so it was not started.</source>
        <translation>Η ενημέρωση που λήφθηκε έχει αλλάξει από τότε που ελέγχθηκε, γι&apos; αυτό δεν εκκινήθηκε.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Version %1 of %2 has been released!</source>
        <translation>Κυκλοφόρησε η έκδοση %1 του %2!</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>Θέλετε να κάνετε λήψη της ενημέρωσης τώρα;</translation>
    </message>
    <message>
        <source>Would you like to download the update now? This is a mandatory update, exiting now will close the application.</source>
        <translation>Θέλετε να κάνετε λήψη της ενημέρωσης τώρα; Αυτή είναι υποχρεωτική ενημέρωση· αν βγείτε τώρα, η εφαρμογή θα κλείσει.</translation>
    </message>
    <message>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>Συγχαρητήρια! Χρησιμοποιείτε την πιο πρόσφατη έκδοση του %1</translation>
    </message>
    <message>
        <source>No updates are available for the moment</source>
        <translation>Δεν υπάρχουν διαθέσιμες ενημερώσεις αυτήν τη στιγμή</translation>
    </message>
    <message>
        <source>The update address is not an https address, so no update check is made.</source>
        <translation>Η διεύθυνση ενημερώσεων δεν είναι διεύθυνση https, γι&apos; αυτό δεν γίνεται έλεγχος για ενημερώσεις.</translation>
    </message>
    <message>
        <source>The update&apos;s address is not an https address, so it was not opened.</source>
        <translation>Η διεύθυνση της ενημέρωσης δεν είναι διεύθυνση https, γι&apos; αυτό δεν άνοιξε.</translation>
    </message>
    <message>
        <source>The update&apos;s download address is not an https address, so nothing was downloaded.</source>
        <translation>Η διεύθυνση λήψης της ενημέρωσης δεν είναι διεύθυνση https, γι&apos; αυτό δεν λήφθηκε τίποτα.</translation>
    </message>
</context>
</TS>
