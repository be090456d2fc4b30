<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Downloader</name>
    <message>
        <source>Updater</source>
        <translation>Uppdatering</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>Hämtar uppdateringar</translation>
    </message>
    <message>
        <source>Downloading updates (%1 of %2)</source>
        <translation>Hämtar uppdateringar (%1 av %2)</translation>
    </message>
    <message>
        <source>Downloading updates...</source>
        <translation>Hämtar uppdateringar…</translation>
    </message>
    <message>
        <source>Time remaining: unknown</source>
        <translation>Återstående tid: okänd</translation>
    </message>
    <message>
        <source>Time remaining: %1</source>
        <translation>Återstående tid: %1</translation>
    </message>
    <message>
        <source>The installer will open separately...</source>
        <translation>Installationsprogrammet öppnas separat…</translation>
    </message>
    <message>
        <source>Time remaining: 0 minutes</source>
        <translation>Återstående tid: 0 minuter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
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
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s)</source>
        <translation>
            <numerusform>ungefär %n timme</numerusform>
            <numerusform>ungefär %n timmar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minuter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekund</numerusform>
            <numerusform>%n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Cannot execute downloaded package!</source>
        <translation>Det går inte att köra det hämtade paketet!</translation>
    </message>
    <message>
        <source>The download was stopped because the update is larger than expected.</source>
        <translation>Nedladdningen stoppades eftersom uppdateringen är större än väntat.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Hämtningen är klar!</translation>
    </message>
    <message>
        <source>Click &quot;OK&quot; to begin installing the update</source>
        <translation>Klicka på &quot;OK&quot; för att börja installera uppdateringen</translation>
    </message>
    <message>
        <source>In order to install the update, you may need to quit the application.</source>
        <translation>För att installera uppdateringen kan du behöva avsluta programmet.</translation>
    </message>
    <message>
        <source>In order to install the update, you may need to quit the application. This is a mandatory update, exiting now will close the application</source>
        <translation>För att installera uppdateringen kan du behöva avsluta programmet. Det här är en obligatorisk uppdatering, och om du avslutar nu stängs programmet</translation>
    </message>
    <message>
        <source>Click the &quot;Open&quot; button to apply the update</source>
        <translation>Klicka på knappen &quot;Öppna&quot; för att tillämpa uppdateringen</translation>
    </message>
    <message>
        <source>Cannot find downloaded update!</source>
        <translation>Det går inte att hitta den hämtade uppdateringen!</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>Vill du avbryta hämtningen?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download? This is a mandatory update, exiting now will close the application</source>
        <translation>Vill du avbryta hämtningen? Det här är en obligatorisk uppdatering, och om du avslutar nu stängs programmet</translation>
    </message>
    <message>
        <source>The downloaded update failed its signature check and was not kept.</source>
        <translation>Den hämtade uppdateringen klarade inte signaturkontrollen och sparades inte.</translation>
    </message>
    <message>
        <source>The downloaded update has changed since it was checked, so it was not started.</source>
        <translation>Den hämtade uppdateringen har ändrats sedan den kontrollerades och startades därför inte.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Version %1 of %2 has been released!</source>
        <translation>Version %1 av %2 har släppts!</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>Vill du hämta uppdateringen nu?</translation>
    </message>
    <message>
        <source>Would you like to download the update now? This is a mandatory update, exiting now will close the application.</source>
        <translation>Vill du hämta uppdateringen nu? Det här är en obligatorisk uppdatering, och om du avslutar nu stängs programmet.</translation>
    </message>
    <message>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>Grattis! Du använder den senaste versionen av %1</translation>
    </message>
    <message>
        <source>No updates are available for the moment</source>
        <translation>Inga uppdateringar är tillgängliga för tillfället</translation>
    </message>
    <message>
        <source>The update address is not an https address, so no update check is made.</source>
        <translation>Uppdateringsadressen är inte en https-adress, så ingen sökning efter uppdateringar görs.</translation>
    </message>
    <message>
        <source>The update&apos;s address is not an https address, so it was not opened.</source>
        <translation>Uppdateringens adress är inte en https-adress, så den öppnades inte.</translation>
    </message>
    <message>
        <source>The update&apos;s download address is not an https address, so nothing was downloaded.</source>
        <translation>Uppdateringens hämtningsadress är inte en https-adress, så ingenting hämtades.</translation>
    </message>
</context>
</TS>
