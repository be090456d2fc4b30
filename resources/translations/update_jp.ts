<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Downloader</name>
    <message>
        <source>Updater</source>
        <translation>アップデーター</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>更新プログラムをダウンロードしています</translation>
    </message>
    <message>
        <source>Downloading updates (%1 of %2)</source>
        <translation>更新プログラムをダウンロードしています（%1 / %2）</translation>
    </message>
    <message>
        <source>Downloading updates...</source>
        <translation>更新プログラムをダウンロードしています…</translation>
    </message>
    <message>
        <source>Time remaining: unknown</source>
        <translation>残り時間：不明</translation>
    </message>
    <message>
        <source>Time remaining: %1</source>
        <translation>残り時間：%1</translation>
    </message>
    <message>
        <source>The installer will open separately...</source>
        <translation>インストーラーは別に開きます…</translation>
    </message>
    <message>
        <source>Time remaining: 0 minutes</source>
        <translation>残り時間：0 分</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>中止</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n バイト</numerusform>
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
            <numerusform>約 %n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分</numerusform>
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
        <translation>エラー</translation>
    </message>
    <message>
        <source>Cannot execute downloaded package!</source>
        <translation>ダウンロードしたパッケージを実行できません。</translation>
    </message>
    <message>
        <source>The download was stopped because the update is larger than expected.</source>
        <translation>更新ファイルが想定より大きいため、ダウンロードを停止しました。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>ダウンロードが完了しました。</translation>
    </message>
    <message>
        <source>Click &quot;OK&quot; to begin installing the update</source>
        <translation>[OK] をクリックすると更新プログラムのインストールを開始します</translation>
    </message>
    <message>
        <source>In order to install the update, you may need to quit the application.</source>
        <translation>更新プログラムをインストールするには、アプリケーションの終了が必要な場合があります。</translation>
    </message>
    <message>
        <source>In order to install the update, you may need to quit the application. This is a mandatory update, exiting now will close the application</source>
        <translation>更新プログラムをインストールするには、アプリケーションの終了が必要な場合があります。これは必須の更新です。ここで終了するとアプリケーションが閉じます</translation>
    </message>
    <message>
        <source>Click the &quot;Open&quot; button to apply the update</source>
        <translation>[開く] ボタンをクリックすると更新プログラムを適用します</translation>
    </message>
    <message>
        <source>Cannot find downloaded update!</source>
        <translation>ダウンロードした更新プログラムが見つかりません。</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>ダウンロードをキャンセルしますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download? This is a mandatory update, exiting now will close the application</source>
        <translation>ダウンロードをキャンセルしますか？これは必須の更新です。ここで終了するとアプリケーションが閉じます</translation>
    </message>
    <message>
        <source>The downloaded update failed its signature check and was not kept.</source>
        <translation>ダウンロードした更新プログラムは署名の確認に失敗したため、保存されませんでした。</translation>
    </message>
    <message>
        <source>The downloaded update has changed since it was checked, so it was not started.</source>
        <translation>ダウンロードした更新プログラムは確認後に変更されたため、起動しませんでした。</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Version %1 of %2 has been released!</source>
        <translation>%2 のバージョン %1 がリリースされました。</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>今すぐ更新プログラムをダウンロードしますか？</translation>
    </message>
    <message>
        <source>Would you like to download the update now? This is a mandatory update, exiting now will close the application.</source>
        <translation>今すぐ更新プログラムをダウンロードしますか？これは必須の更新です。ここで終了するとアプリケーションが閉じます。</translation>
    </message>
    <message>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>おめでとうございます。%1 は最新バージョンです</translation>
    </message>
    <message>
        <source>No updates are available for the moment</source>
        <translation>現在利用できる更新プログラムはありません</translation>
    </message>
    <message>
        <source>The update address is not an https address, so no update check is made.</source>
        <translation>更新プログラムのアドレスが https アドレスではないため、更新の確認は行いません。</translation>
    </message>
    <message>
        <source>The update&apos;s address is not an https address, so it was not opened.</source>
        <translation>更新プログラムのアドレスが https アドレスではないため、開きませんでした。</translation>
    </message>
    <message>
        <source>The update&apos;s download address is not an https address, so nothing was downloaded.</source>
        <translation>更新プログラムのダウンロード アドレスが https アドレスではないため、何もダウンロードしませんでした。</translation>
    </message>
</context>
</TS>
