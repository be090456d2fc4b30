<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Downloader</name>
    <message>
        <source>Updater</source>
        <translation>更新程式</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>正在下載更新</translation>
    </message>
    <message>
        <source>Downloading updates (%1 of %2)</source>
        <translation>正在下載更新（%1 / %2）</translation>
    </message>
    <message>
        <source>Downloading updates...</source>
        <translation>正在下載更新…</translation>
    </message>
    <message>
        <source>Time remaining: unknown</source>
        <translation>剩餘時間：未知</translation>
    </message>
    <message>
        <source>Time remaining: %1</source>
        <translation>剩餘時間：%1</translation>
    </message>
    <message>
        <source>The installer will open separately...</source>
        <translation>安裝程式將另外開啟…</translation>
    </message>
    <message>
        <source>Time remaining: 0 minutes</source>
        <translation>剩餘時間：0 分鐘</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n 位元組</numerusform>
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
            <numerusform>約 %n 小時</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分鐘</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Cannot execute downloaded package!</source>
        <translation>無法執行已下載的套件！</translation>
    </message>
    <message>
        <source>The download was stopped because the update is larger than expected.</source>
        <translation>下載已停止，因為更新檔比預期的大。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>下載完成！</translation>
    </message>
    <message>
        <source>Click &quot;OK&quot; to begin installing the update</source>
        <translation>按一下「確定」開始安裝更新</translation>
    </message>
    <message>
        <source>In order to install the update, you may need to quit the application.</source>
        <translation>若要安裝更新，您可能需要結束應用程式。</translation>
    </message>
    <message>
        <source>In order to install the update, you may need to quit the application. This is a mandatory update, exiting now will close the application</source>
        <translation>若要安裝更新，您可能需要結束應用程式。這是強制更新，現在離開將關閉應用程式</translation>
    </message>
    <message>
        <source>Click the &quot;Open&quot; button to apply the update</source>
        <translation>按一下「開啟」按鈕以套用更新</translation>
    </message>
    <message>
        <source>Cannot find downloaded update!</source>
        <translation>找不到已下載的更新！</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>確定要取消下載嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download? This is a mandatory update, exiting now will close the application</source>
        <translation>確定要取消下載嗎？這是強制更新，現在離開將關閉應用程式</translation>
    </message>
    <message>
        <source>The downloaded update failed its signature check and was not kept.</source>
        <translation>下載的更新未通過簽章檢查，因此未保留。</translation>
    </message>
    <message>
        <source>The downloaded update has changed since it was checked, so it was not started.</source>
        <translation>下載的更新在檢查後已被變更，因此未執行。</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Version %1 of %2 has been released!</source>
        <translation>%2 的 %1 版已發佈！</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>要立即下載更新嗎？</translation>
    </message>
    <message>
        <source>Would you like to download the update now? This is a mandatory update, exiting now will close the application.</source>
        <translation>要立即下載更新嗎？這是強制更新，現在離開將關閉應用程式。</translation>
    </message>
    <message>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>恭喜！您正在使用最新版本的 %1</translation>
    </message>
    <message>
        <source>No updates are available for the moment</source>
        <translation>目前沒有可用的更新</translation>
    </message>
    <message>
        <source>The update address is not an https address, so no update check is made.</source>
        <translation>更新位址不是 https 位址，因此不會檢查更新。</translation>
    </message>
    <message>
        <source>The update&apos;s address is not an https address, so it was not opened.</source>
        <translation>更新的位址不是 https 位址，因此未開啟。</translation>
    </message>
    <message>
        <source>The update&apos;s download address is not an https address, so nothing was downloaded.</source>
        <translation>更新的下載位址不是 https 位址，因此未下載任何內容。</translation>
    </message>
</context>
</TS>
