<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>ドキュメントの種類</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>画像サイズ</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>露出時間</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>F値</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>フラッシュ</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>焦点距離</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>ヒストグラム</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>アニメーション</translation>
    </message>
</context>
<context>
    <name>IQBatchRenameDialog</name>
    <message>
        <source>Option:</source>
        <translation>オプション：</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>名前を直接変更</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>名前を変更してフォルダーにコピー</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>一括名前変更</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>プレフィックス：</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>サフィックス：</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>新しい名前：</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>元の名前</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>開始番号：</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>新しい名前</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>選択したフォルダーは存在しません。</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>選択したフォルダーには書き込み権限がありません。</translation>
    </message>
    <message>
        <source>A file of this name already exists; the next free name is used.</source>
        <translation>この名前のファイルは既に存在します。次に空いている名前が使われます。</translation>
    </message>
</context>
<context>
    <name>IQConvertThread</name>
    <message>
        <source>No output folder is chosen.</source>
        <translation>出力フォルダーが選択されていません。</translation>
    </message>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>この画像の読み込みには %1 MB を超えるメモリが必要です。</translation>
    </message>
    <message>
        <source>The file cannot be read as an image.</source>
        <translation>このファイルは画像として読み込めません。</translation>
    </message>
    <message>
        <source>This format is not written in a batch.</source>
        <translation>この形式は一括処理では書き出されません。</translation>
    </message>
    <message>
        <source>The converted file cannot be written.</source>
        <translation>変換したファイルを書き込めません。</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>現在のファイルを開けません。ファイルが破損しているか、サポートされていない形式です。</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>Include icon size:</source>
        <translation>含めるアイコン サイズ：</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>品質が低くなる可能性があります。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>アイコン作成</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>アイコンを保存</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>一括名前変更</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>選択した画像を変換</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>すべての画像を変換</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>名前を変更できませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%n Photo(s)</source>
        <translation>
            <numerusform>写真 %n 枚</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>または</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>ここに写真をドラッグしてください</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>元のサイズに戻す</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>オンラインヘルプ</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>製品に関するよくある質問</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>カスタマーサービスへのお問い合わせ</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>言語を切り替えました。アプリケーションを再起動してください。</translation>
    </message>
    <message>
        <source>The program could not be restarted. The new language will be used the next time you start it.</source>
        <translation>プログラムを再起動できませんでした。新しい言語は次回の起動時から使用されます。</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>プリンター：</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;プリンターが見つかりません&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>ページの向き：</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>カラー モード：</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>グレースケール</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>ページに合わせる</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>印刷できませんでした。</translation>
    </message>
    <message>
        <source>The PDF file could not be written.</source>
        <translation>PDF ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>PDF の保存場所を選択</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色：</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>赤：</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>緑：</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>青：</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>IDS_SELECT_FOLDER</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source>IDS_SAVE_FILE</source>
        <translation>ファイルの保存</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn Off</source>
        <translation>オフにする</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>オンにする</translation>
    </message>
</context>
</TS>
