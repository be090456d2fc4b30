<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>Downloader</name>
    <message>
        <source>Updater</source>
        <translation>Opdatering</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>Henter opdateringer</translation>
    </message>
    <message>
        <source>Downloading updates (%1 of %2)</source>
        <translation>Henter opdateringer (%1 af %2)</translation>
    </message>
    <message>
        <source>Downloading updates...</source>
        <translation>Henter opdateringer…</translation>
    </message>
    <message>
        <source>Time remaining: unknown</source>
        <translation>Resterende tid: ukendt</translation>
    </message>
    <message>
        <source>Time remaining: %1</source>
        <translation>Resterende tid: %1</translation>
    </message>
    <message>
        <source>The installer will open separately...</source>
        <translation>Installationsprogrammet åbnes separat…</translation>
    </message>
    <message>
        <source>Time remaining: 0 minutes</source>
        <translation>Resterende tid: 0 minutter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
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
            <numerusform>cirka %n time</numerusform>
            <numerusform>cirka %n timer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minutter</numerusform>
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
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Cannot execute downloaded package!</source>
        <translation>Den hentede pakke kan ikke køres!</translation>
    </message>
    <message>
        <source>The download was stopped because the update is larger than expected.</source>
        <translation>Overførslen blev stoppet, fordi opdateringen er større end forventet.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Overførslen er fuldført!</translation>
    </message>
    <message>
        <source>Click &quot;OK&quot; to begin installing the update</source>
        <translation>Klik på &quot;OK&quot; for at begynde at installere opdateringen</translation>
    </message>
    <message>
        <source>In order to install the update, you may need to quit the application.</source>
        <translation>For at installere opdateringen skal du muligvis afslutte programmet.</translation>
    </message>
    <message>
        <source>In order to install the update, you may need to quit the application. This is a mandatory update, exiting now will close the application</source>
        <translation>For at installere opdateringen skal du muligvis afslutte programmet. Dette er en obligatorisk opdatering, og hvis du afslutter nu, lukkes programmet</translation>
    </message>
    <message>
        <source>Click the &quot;Open&quot; button to apply the update</source>
        <translation>Klik på knappen &quot;Åbn&quot; for at installere opdateringen</translation>
    </message>
    <message>
        <source>Cannot find downloaded update!</source>
        <translation>Den hentede opdatering blev ikke fundet!</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>Er du sikker på, at du vil annullere overførslen?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download? This is a mandatory update, exiting now will close the application</source>
        <translation>Er du sikker på, at du vil annullere overførslen? Dette er en obligatorisk opdatering, og hvis du afslutter nu, lukkes programmet</translation>
    </message>
    <message>
        <source>The downloaded update failed its signature check and was not kept.</source>
        <translation>Den hentede opdatering bestod ikke signaturkontrollen og blev ikke gemt.</translation>
    </message>
    <message>
        <source>The downloaded update has changed since it was checked, so it was not started.</source>
        <translation>Den hentede opdatering er ændret, siden den blev kontrolleret, så den blev ikke startet.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Version %1 of %2 has been released!</source>
        <translation>Version %1 af %2 er udgivet!</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>Vil du hente opdateringen nu?</translation>
    </message>
    <message>
        <source>Would you like to download the update now? This is a mandatory update, exiting now will close the application.</source>
        <translation>Vil du hente opdateringen nu? Dette er en obligatorisk opdatering, og hvis du afslutter nu, lukkes programmet.</translation>
    </message>
    <message>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>Tillykke! Du bruger den nyeste version af %1</translation>
    </message>
    <message>
        <source>No updates are available for the moment</source>
        <translation>Der er ingen tilgængelige opdateringer i øjeblikket</translation>
    </message>
    <message>
        <source>The update address is not an https address, so no update check is made.</source>
        <translation>Opdateringsadressen er ikke en https-adresse, så der søges ikke efter opdateringer.</translation>
    </message>
    <message>
        <source>The update&apos;s address is not an https address, so it was not opened.</source>
        <translation>Opdateringens adresse er ikke en https-adresse, så den blev ikke åbnet.</translation>
    </message>
    <message>
        <source>The update&apos;s download address is not an https address, so nothing was downloaded.</source>
        <translation>Opdateringens downloadadresse er ikke en https-adresse, så intet blev hentet.</translation>
    </message>
</context>
</TS>
