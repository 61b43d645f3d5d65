<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>CKVT_QX420Setting</name>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Adding new project operate in progress , you should  press OK or cancel button firstly  , then you can do others things !</source>
        <translation>Adding new project operate in progress , you should  press OK or cancel button firstly  , then you can do others things !</translation>
    </message>
    <message>
        <source>Please to select one project firstly !</source>
        <translation>Please to select one project firstly !</translation>
    </message>
</context>
<context>
    <name>CModelReport</name>
    <message>
        <source>there are %1 other defects</source>
        <translation>%1 other defects</translation>
    </message>
    <message>
        <source>照片%1</source>
        <translation>Photo %1</translation>
    </message>
</context>
<context>
    <name>CModelSheet</name>
    <message>
        <source>Starting inspection well</source>
        <translation>Starting inspection well</translation>
    </message>
    <message>
        <source>Ending inspection well</source>
        <translation>Ending inspection well</translation>
    </message>
    <message>
        <source>Buried depth</source>
        <translation>Buried depth</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Regional importance parameter(K)</source>
        <translation>Regional importance parameter(K)</translation>
    </message>
    <message>
        <source>Soil Influence Parameter(T)</source>
        <translation>Soil Influence Parameter(T)</translation>
    </message>
    <message>
        <source>Structural defects</source>
        <translation>Structural defects</translation>
    </message>
    <message>
        <source>Functional defects</source>
        <translation>Functional defects</translation>
    </message>
    <message>
        <source>Project No.</source>
        <translation>Project No.</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Project site</source>
        <translation>Project site</translation>
    </message>
    <message>
        <source>In charge</source>
        <translation>In charge</translation>
    </message>
    <message>
        <source>Date commenced</source>
        <translation>Date commenced</translation>
    </message>
    <message>
        <source>Report No.</source>
        <translation>Report No.</translation>
    </message>
    <message>
        <source>Client unit</source>
        <translation>Client unit</translation>
    </message>
    <message>
        <source>Development unit</source>
        <translation>Development unit</translation>
    </message>
    <message>
        <source>Design unit</source>
        <translation>Design unit</translation>
    </message>
    <message>
        <source>Construction unit</source>
        <translation>Construction unit</translation>
    </message>
    <message>
        <source>Supervision unit</source>
        <translation>Supervision unit</translation>
    </message>
    <message>
        <source>Inspection type</source>
        <translation>Inspection type</translation>
    </message>
    <message>
        <source>Movement method</source>
        <translation>Movement method</translation>
    </message>
    <message>
        <source>Plugging method</source>
        <translation>Plugging method</translation>
    </message>
    <message>
        <source>Drainage method</source>
        <translation>Drainage method</translation>
    </message>
    <message>
        <source>Cleaning method</source>
        <translation>Cleaning method</translation>
    </message>
    <message>
        <source>Road Name</source>
        <translation>Road Name</translation>
    </message>
    <message>
        <source>Pipeline No.</source>
        <translation>Pipeline No.</translation>
    </message>
    <message>
        <source>Pipeline type</source>
        <translation>Pipeline type</translation>
    </message>
    <message>
        <source>Pipeline material</source>
        <translation>Pipeline material</translation>
    </message>
    <message>
        <source>Video name</source>
        <translation>Video name</translation>
    </message>
    <message>
        <source>Inner name</source>
        <translation>Inner name</translation>
    </message>
    <message>
        <source>Record date</source>
        <translation>Record date</translation>
    </message>
    <message>
        <source>Export date</source>
        <translation>Export date</translation>
    </message>
    <message>
        <source>Interpretion count</source>
        <translation>Interpretion count</translation>
    </message>
    <message>
        <source>Pipeline diameter</source>
        <translation>Pipeline diameter</translation>
    </message>
    <message>
        <source>Defect name</source>
        <translation>Defect name</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Defect property</source>
        <translation>Defect property</translation>
    </message>
    <message>
        <source>Defect position</source>
        <translation>Defect position</translation>
    </message>
    <message>
        <source>Defect length</source>
        <translation>Defect length</translation>
    </message>
    <message>
        <source>Defect description</source>
        <translation>Defect description</translation>
    </message>
    <message>
        <source>Defect score</source>
        <translation>Defect score</translation>
    </message>
    <message>
        <source>Interpretion remark</source>
        <translation>Interpretion remark</translation>
    </message>
    <message>
        <source>Image name</source>
        <translation>Image name</translation>
    </message>
    <message>
        <source>Inspection Date</source>
        <translation>Inspection Date</translation>
    </message>
    <message>
        <source>Interpretation date</source>
        <translation>Interpretation date</translation>
    </message>
    <message>
        <source>Wellhead latitude</source>
        <translation>Wellhead latitude</translation>
    </message>
    <message>
        <source>Wellhead longitude</source>
        <translation>Wellhead longitude</translation>
    </message>
    <message>
        <source>Wellhead elevation</source>
        <translation>Wellhead elevation</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Well body material</source>
        <translation>Well body material</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Defect</translation>
    </message>
    <message>
        <source>Well lid material</source>
        <translation>Well lid material</translation>
    </message>
    <message>
        <source>Video No.</source>
        <translation>Video No.</translation>
    </message>
    <message>
        <source>Inspection direction</source>
        <translation>Inspection direction</translation>
    </message>
    <message>
        <source>Inspection remark</source>
        <translation>Inspection remark</translation>
    </message>
    <message>
        <source>Starting well</source>
        <translation>Starting well</translation>
    </message>
    <message>
        <source>Ending well</source>
        <translation>Ending well</translation>
    </message>
    <message>
        <source>Starting point</source>
        <translation>Starting point</translation>
    </message>
    <message>
        <source>Ending point</source>
        <translation>Ending point</translation>
    </message>
    <message>
        <source>Pipeline dia.
(mm)</source>
        <translation>Pipeline dia.
(mm)</translation>
    </message>
    <message>
        <source>Pipeline shape</source>
        <translation>Pipeline shape</translation>
    </message>
    <message>
        <source>Interface form</source>
        <translation>Interface form</translation>
    </message>
    <message>
        <source>Pipeline length
(m)</source>
        <translation>Pipeline length
(m)</translation>
    </message>
    <message>
        <source>Inspection len.
(m)</source>
        <translation>Inspection len.
(m)</translation>
    </message>
    <message>
        <source>Laying date</source>
        <translation>Laying date</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Operator ID</translation>
    </message>
    <message>
        <source>Operator name</source>
        <translation>Operator name</translation>
    </message>
    <message>
        <source>Operator duties</source>
        <translation>Operator duties</translation>
    </message>
    <message>
        <source>Equipment No.</source>
        <translation>Equipment No.</translation>
    </message>
    <message>
        <source>Equipment ID</source>
        <translation>Equipment ID</translation>
    </message>
    <message>
        <source>Equipment type</source>
        <translation>Equipment type</translation>
    </message>
    <message>
        <source>Equipment name</source>
        <translation>Equipment name</translation>
    </message>
    <message>
        <source>Equipment vendor</source>
        <translation>Equipment vendor</translation>
    </message>
    <message>
        <source>Parameter name</source>
        <translation>Parameter name</translation>
    </message>
    <message>
        <source>Parameter value</source>
        <translation>Parameter value</translation>
    </message>
    <message>
        <source>Pipeline primary 
parameter
(E)</source>
        <translation>Pipeline primary 
parameter
(E)</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Avg S</source>
        <translation>Avg S</translation>
    </message>
    <message>
        <source>Maximum
Smax</source>
        <translation>Maximum
Smax</translation>
    </message>
    <message>
        <source>Defect grade</source>
        <translation>Defect grade</translation>
    </message>
    <message>
        <source>Defect density</source>
        <translation>Defect density</translation>
    </message>
    <message>
        <source>restoration
Index RI</source>
        <translation>restoration
Index RI</translation>
    </message>
    <message>
        <source>evaluation in 
colligation condition</source>
        <translation>evaluation in 
colligation condition</translation>
    </message>
    <message>
        <source>Avg Y</source>
        <translation>Avg Y</translation>
    </message>
    <message>
        <source>Maximum
Ymax</source>
        <translation>Maximum
Ymax</translation>
    </message>
    <message>
        <source>Maintenance
index MI</source>
        <translation>Maintenance
index MI</translation>
    </message>
</context>
<context>
    <name>GenerateReportDlg</name>
    <message>
        <source>Generate report</source>
        <translation>Generate report</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;After adding hqv file , then you can press the button used to generate report&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;After adding hqv file , then you can press the button used to generate report&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Clean</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>%1 documents were selected and %2 test reports were generated according to the evaluation criteria</source>
        <translation>%1 documents were selected and %2 test reports were generated according to the evaluation criteria</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>File path</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>Inspection Date</source>
        <translation>Inspection Date</translation>
    </message>
    <message>
        <source>Inspection site</source>
        <translation>Inspection site</translation>
    </message>
    <message>
        <source>Defect count</source>
        <translation>Defect count</translation>
    </message>
    <message>
        <source>Please to add HQV file firstly .</source>
        <translation>Please to add HQV file firstly .</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Inspection report</source>
        <translation>Inspection report</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>These files cannot be read and were left out:</source>
        <translation>These files cannot be read and were left out:</translation>
    </message>
    <message>
        <source>These defect pictures could not be written and are missing from the report:</source>
        <translation>These defect pictures could not be written and are missing from the report:</translation>
    </message>
    <message>
        <source>The report was not written: %1</source>
        <translation>The report was not written: %1</translation>
    </message>
    <message>
        <source>no report file was named.</source>
        <translation>no report file was named.</translation>
    </message>
    <message>
        <source>the report template cannot be opened.</source>
        <translation>the report template cannot be opened.</translation>
    </message>
    <message>
        <source>it cannot be saved as %1.</source>
        <translation>it cannot be saved as %1.</translation>
    </message>
    <message>
        <source>HQV (*.HQV *.hqv)</source>
        <translation>HQV (*.HQV *.hqv)</translation>
    </message>
    <message>
        <source>生成报告</source>
        <translation>Generate report</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>添加hqv文件后，点击生成报告即可</source>
        <translation>After adding hqv files, press Generate report</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>共选择了%1个文件，将按评估标准生成%2份检测报告</source>
        <translation>%1 files were selected; %2 inspection reports will be generated according to the evaluation criteria</translation>
    </message>
    <message>
        <source>文件路径</source>
        <translation>File path</translation>
    </message>
    <message>
        <source>检测人员</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>检测日期</source>
        <translation>Test date</translation>
    </message>
    <message>
        <source>检测地点</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>缺陷总数</source>
        <translation>Defect count</translation>
    </message>
    <message>
        <source>请先添加HQV文件</source>
        <translation>Please add HQV files first</translation>
    </message>
    <message>
        <source>保存报告</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>检测报告</source>
        <translation>Inspection report</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>以下文件无法读取，未加入报告：</source>
        <translation>These files cannot be read and were left out:</translation>
    </message>
    <message>
        <source>报告未生成：%1</source>
        <translation>The report was not written: %1</translation>
    </message>
    <message>
        <source>未指定报告文件。</source>
        <translation>no report file was named.</translation>
    </message>
    <message>
        <source>无法打开报告模板。</source>
        <translation>the report template cannot be opened.</translation>
    </message>
    <message>
        <source>无法保存为%1。</source>
        <translation>it cannot be saved as %1.</translation>
    </message>
    <message>
        <source>以下缺陷图片无法写出，报告中将缺少这些图片：</source>
        <translation>These defect pictures could not be written and are missing from the report:</translation>
    </message>
    <message>
        <source>The report is being written, please wait ...</source>
        <translation>The report is being written, please wait ...</translation>
    </message>
    <message>
        <source>正在生成报告，请稍候……</source>
        <translation>The report is being written, please wait ...</translation>
    </message>
</context>
<context>
    <name>InspectionFileReading</name>
    <message>
        <source>and %1 more records refused</source>
        <translation>and %1 more records refused</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>topToolBar</source>
        <translation>topToolBar</translation>
    </message>
    <message>
        <source>KVT-QX420</source>
        <translation>KVT-QX420</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>KVT-QX420 keeps the projects of the pipe inspection system: their imported inspection videos and defect records, the Word reports and the spreadsheets.</source>
        <translation>KVT-QX420 keeps the projects of the pipe inspection system: their imported inspection videos and defect records, the Word reports and the spreadsheets.</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>After Switching language , the application will be restarted automatically, are you sure to switch language ?</source>
        <translation>After Switching language , the application will be restarted automatically, are you sure to switch language ?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The user settings could not be saved to %1: %2</source>
        <translation>The user settings could not be saved to %1: %2</translation>
    </message>
</context>
<context>
    <name>MyMessageBox</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MyTitleBar</name>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>QAddElementWidget</name>
    <message>
        <source>Equipment name:</source>
        <translation>Equipment name:</translation>
    </message>
    <message>
        <source>Equipment type:</source>
        <translation>Equipment type:</translation>
    </message>
    <message>
        <source>Manufacturing number:</source>
        <translation>Manufacturing number:</translation>
    </message>
    <message>
        <source>Authentication number:</source>
        <translation>Authentication number:</translation>
    </message>
    <message>
        <source>manufacturer:</source>
        <translation>manufacturer:</translation>
    </message>
    <message>
        <source>Kestrova</source>
        <translation>Kestrova</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Identification card :</source>
        <translation>Identification card :</translation>
    </message>
    <message>
        <source>Duties on a project :</source>
        <translation>Duties on a project :</translation>
    </message>
    <message>
        <source>Telephone number:</source>
        <translation>Telephone number:</translation>
    </message>
</context>
<context>
    <name>QAddVedioThread</name>
    <message>
        <source>no inspection file to work on</source>
        <translation>no inspection file to work on</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>its folder could not be made in the cache</source>
        <translation>its folder could not be made in the cache</translation>
    </message>
    <message>
        <source>the video could not be copied into the cache: %1</source>
        <translation>the video could not be copied into the cache: %1</translation>
    </message>
    <message>
        <source>the cache has %1 MB free, the video and its inspection file need %2 MB</source>
        <translation>the cache has %1 MB free, the video and its inspection file need %2 MB</translation>
    </message>
    <message>
        <source>its inspection file could not be copied into the cache: %1</source>
        <translation>its inspection file could not be copied into the cache: %1</translation>
    </message>
    <message>
        <source>its inspection file cannot be read: %1</source>
        <translation>its inspection file cannot be read: %1</translation>
    </message>
    <message>
        <source>its inspection file could not be written in the cache: %1</source>
        <translation>its inspection file could not be written in the cache: %1</translation>
    </message>
    <message>
        <source>its row could not be stored in the project database</source>
        <translation>its row could not be stored in the project database</translation>
    </message>
</context>
<context>
    <name>QDefectImgWidget</name>
    <message>
        <source>no picture</source>
        <translation>no picture</translation>
    </message>
</context>
<context>
    <name>QDlgAddElement</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Personnel information</source>
        <translation>Personnel information</translation>
    </message>
    <message>
        <source>Equipment information</source>
        <translation>Equipment information</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>QDlgDataExport</name>
    <message>
        <source>Detect information</source>
        <translation>Detect information</translation>
    </message>
    <message>
        <source>Interpretation information</source>
        <translation>Interpretation information</translation>
    </message>
    <message>
        <source>Segmet information</source>
        <translation>Segmet information</translation>
    </message>
    <message>
        <source>Detected video</source>
        <translation>Detected video</translation>
    </message>
    <message>
        <source>Detected image</source>
        <translation>Detected image</translation>
    </message>
    <message>
        <source>Segmet image</source>
        <translation>Segmet image</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Road Name</source>
        <translation>Road Name</translation>
    </message>
    <message>
        <source>Pipeline type</source>
        <translation>Pipeline type</translation>
    </message>
    <message>
        <source>Pipeline No.</source>
        <translation>Pipeline No.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Data export-KVT-QX420</source>
        <translation>Data export-KVT-QX420</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Select content exported</source>
        <translation>Select content exported</translation>
    </message>
    <message>
        <source>Set pigeonhole directory</source>
        <translation>Set pigeonhole directory</translation>
    </message>
    <message>
        <source>Rule of file named</source>
        <translation>Rule of file named</translation>
    </message>
    <message>
        <source>Road name\</source>
        <translation>Road name\</translation>
    </message>
    <message>
        <source>Pipeline tpye\</source>
        <translation>Pipeline tpye\</translation>
    </message>
    <message>
        <source>Directory of video saved : project name\</source>
        <translation>Directory of video saved : project name\</translation>
    </message>
    <message>
        <source>Video\</source>
        <translation>Video\</translation>
    </message>
    <message>
        <source>Directory of image saved : project name\</source>
        <translation>Directory of image saved : project name\</translation>
    </message>
    <message>
        <source>Image\</source>
        <translation>Image\</translation>
    </message>
    <message>
        <source>Pipeline No</source>
        <translation>Pipeline No</translation>
    </message>
    <message>
        <source>random file name</source>
        <translation>random file name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>_progressive number.png</source>
        <translation>_progressive number.png</translation>
    </message>
</context>
<context>
    <name>QDlgDetail</name>
    <message>
        <source>Defect details</source>
        <translation>Defect details</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source> exists </source>
        <translation> exists </translation>
    </message>
    <message>
        <source> . 
</source>
        <translation> . 
</translation>
    </message>
    <message>
        <source> . </source>
        <translation> . </translation>
    </message>
    <message>
        <source>
</source>
        <translation>
</translation>
    </message>
</context>
<context>
    <name>QDlgExportOutcome</name>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Not exported (%1):</source>
        <translation>Not exported (%1):</translation>
    </message>
</context>
<context>
    <name>QDlgPagingSetting</name>
    <message>
        <source>Paging settings</source>
        <translation>Paging settings</translation>
    </message>
    <message>
        <source>One page</source>
        <translation>One page</translation>
    </message>
    <message>
        <source>lines , total * pages</source>
        <translation>lines , total * pages</translation>
    </message>
    <message>
        <source>Go to page</source>
        <translation>Go to page</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>lines , %1 pages</source>
        <translation>lines , %1 pages</translation>
    </message>
</context>
<context>
    <name>QDlgSetLanguage</name>
    <message>
        <source>Language Settings</source>
        <translation>Language Settings</translation>
    </message>
    <message>
        <source>language:</source>
        <translation>language:</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Each language keeps its own projects: after a switch you see the projects made in that language.</source>
        <translation>Each language keeps its own projects: after a switch you see the projects made in that language.</translation>
    </message>
</context>
<context>
    <name>QDlgSystemSettings</name>
    <message>
        <source>System settings</source>
        <translation>System settings</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Common settings</source>
        <translation>Common settings</translation>
    </message>
    <message>
        <source>Option settings</source>
        <translation>Option settings</translation>
    </message>
    <message>
        <source>Personal manager</source>
        <translation>Personal manager</translation>
    </message>
    <message>
        <source>Equipment manager</source>
        <translation>Equipment manager</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The system settings could not be saved to %1: %2</source>
        <translation>The system settings could not be saved to %1: %2</translation>
    </message>
</context>
<context>
    <name>QFileManager</name>
    <message>
        <source>the file does not exist</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>a file of that name is already there</source>
        <translation>a file of that name is already there</translation>
    </message>
</context>
<context>
    <name>QImgTableView</name>
    <message>
        <source>Add Person</source>
        <translation>Add Person</translation>
    </message>
    <message>
        <source>Add Equipment</source>
        <translation>Add Equipment</translation>
    </message>
    <message>
        <source>Job:</source>
        <translation>Job:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
</context>
<context>
    <name>QMyTableView</name>
    <message>
        <source>Warn</source>
        <translation>Warn</translation>
    </message>
    <message>
        <source>The date format must be &apos;YYYY-MM-DD&apos; ,please put in again  </source>
        <translation>The date format must be &apos;YYYY-MM-DD&apos; ,please put in again  </translation>
    </message>
    <message>
        <source>The string could&apos;t be empty .</source>
        <translation>The string could&apos;t be empty .</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No or slight defects, structural condition is basically unaffected, but there is the possibility of potential deterioration</source>
        <translation>No or slight defects, structural condition is basically unaffected, but there is the possibility of potential deterioration</translation>
    </message>
    <message>
        <source>Pipeline defects are significantly more than level 1, and there is a tendency of deterioration</source>
        <translation>Pipeline defects are significantly more than level 1, and there is a tendency of deterioration</translation>
    </message>
    <message>
        <source>Pipeline defects are serious, and structural condition is affected.</source>
        <translation>Pipeline defects are serious, and structural condition is affected.</translation>
    </message>
    <message>
        <source>There are major pipeline defects, serious damage or impending damage.</source>
        <translation>There are major pipeline defects, serious damage or impending damage.</translation>
    </message>
    <message>
        <source>The structural conditions are basically intact, no need to repair</source>
        <translation>The structural conditions are basically intact, no need to repair</translation>
    </message>
    <message>
        <source>The structure will not be damaged in a short period of time, but there should be a plan to repair</source>
        <translation>The structure will not be damaged in a short period of time, but there should be a plan to repair</translation>
    </message>
    <message>
        <source>The structure may be damaged in a short period of time, and it should be repaired as soon as possible</source>
        <translation>The structure may be damaged in a short period of time, and it should be repaired as soon as possible</translation>
    </message>
    <message>
        <source>The structure has been damaged or is about to be damaged,  and it should be repaired immediately</source>
        <translation>The structure has been damaged or is about to be damaged,  and it should be repaired immediately</translation>
    </message>
    <message>
        <source>No or slight impact, the pipeline operation is basically unaffected</source>
        <translation>No or slight impact, the pipeline operation is basically unaffected</translation>
    </message>
    <message>
        <source>The flow in pipeline is to a certain extent blocked, but the operation is not affected much</source>
        <translation>The flow in pipeline is to a certain extent blocked, but the operation is not affected much</translation>
    </message>
    <message>
        <source>The flow in pipeline is seriously blocked, the operation is significantly affected</source>
        <translation>The flow in pipeline is seriously blocked, the operation is significantly affected</translation>
    </message>
    <message>
        <source>The flow in pipeline is very seriously blocked, soon or it has already caused the paralysis of operation</source>
        <translation>The flow in pipeline is very seriously blocked, soon or it has already caused the paralysis of operation</translation>
    </message>
    <message>
        <source>No obvious defects to be processed</source>
        <translation>No obvious defects to be processed</translation>
    </message>
    <message>
        <source>No need for immediate processing, but should arrange a treatment plan</source>
        <translation>No need for immediate processing, but should arrange a treatment plan</translation>
    </message>
    <message>
        <source>It should be handled as soon as possible after comprehensive consideration, which is based on the underlying data</source>
        <translation>It should be handled as soon as possible after comprehensive consideration, which is based on the underlying data</translation>
    </message>
    <message>
        <source>The water delivery function is seriously affected and should be processed immediately</source>
        <translation>The water delivery function is seriously affected and should be processed immediately</translation>
    </message>
    <message>
        <source>Local defect</source>
        <translation>Local defect</translation>
    </message>
    <message>
        <source>Partial or whole defect</source>
        <translation>Partial or whole defect</translation>
    </message>
    <message>
        <source>Whole defect</source>
        <translation>Whole defect</translation>
    </message>
    <message>
        <source>heavy manhole covers (on road)</source>
        <translation>heavy manhole covers (on road)</translation>
    </message>
    <message>
        <source>Storm water inlet</source>
        <translation>Storm water inlet</translation>
    </message>
    <message>
        <source>Inspection well</source>
        <translation>Inspection well</translation>
    </message>
    <message>
        <source>Continuous concealed well</source>
        <translation>Continuous concealed well</translation>
    </message>
    <message>
        <source>Overflow well</source>
        <translation>Overflow well</translation>
    </message>
    <message>
        <source>Drop well</source>
        <translation>Drop well</translation>
    </message>
    <message>
        <source>Trapped well</source>
        <translation>Trapped well</translation>
    </message>
    <message>
        <source>Flushing well</source>
        <translation>Flushing well</translation>
    </message>
    <message>
        <source>Silt well</source>
        <translation>Silt well</translation>
    </message>
    <message>
        <source>Gate well</source>
        <translation>Gate well</translation>
    </message>
    <message>
        <source>Tide gate well</source>
        <translation>Tide gate well</translation>
    </message>
    <message>
        <source>Inverted siphon</source>
        <translation>Inverted siphon</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>rain grate lost</source>
        <translation>rain grate lost</translation>
    </message>
    <message>
        <source>rain grate breakage</source>
        <translation>rain grate breakage</translation>
    </message>
    <message>
        <source>rain outlet frame breakage</source>
        <translation>rain outlet frame breakage</translation>
    </message>
    <message>
        <source>cover frame gap</source>
        <translation>cover frame gap</translation>
    </message>
    <message>
        <source>cover frame height difference</source>
        <translation>cover frame height difference</translation>
    </message>
    <message>
        <source>hole clogged</source>
        <translation>hole clogged</translation>
    </message>
    <message>
        <source>rain frame protruding</source>
        <translation>rain frame protruding</translation>
    </message>
    <message>
        <source>smelly</source>
        <translation>smelly</translation>
    </message>
    <message>
        <source>road settlement or stagnant water</source>
        <translation>road settlement or stagnant water</translation>
    </message>
    <message>
        <source>manhole covers buried</source>
        <translation>manhole covers buried</translation>
    </message>
    <message>
        <source>manhole covers lost</source>
        <translation>manhole covers lost</translation>
    </message>
    <message>
        <source>manhole covers breakage</source>
        <translation>manhole covers breakage</translation>
    </message>
    <message>
        <source>manhole frame breakage</source>
        <translation>manhole frame breakage</translation>
    </message>
    <message>
        <source>cover frame protruding or sunken</source>
        <translation>cover frame protruding or sunken</translation>
    </message>
    <message>
        <source>beating and acoustic</source>
        <translation>beating and acoustic</translation>
    </message>
    <message>
        <source>surrounding roadsides breakage or collapsed</source>
        <translation>surrounding roadsides breakage or collapsed</translation>
    </message>
    <message>
        <source>manhole covers marked wrongly</source>
        <translation>manhole covers marked wrongly</translation>
    </message>
    <message>
        <source>hinge or chain breakage</source>
        <translation>hinge or chain breakage</translation>
    </message>
    <message>
        <source>crack or leakage</source>
        <translation>crack or leakage</translation>
    </message>
    <message>
        <source>plaster flaking</source>
        <translation>plaster flaking</translation>
    </message>
    <message>
        <source>mud siltation or sundries</source>
        <translation>mud siltation or sundries</translation>
    </message>
    <message>
        <source>water flow blocked</source>
        <translation>water flow blocked</translation>
    </message>
    <message>
        <source>illegal pipe connection</source>
        <translation>illegal pipe connection</translation>
    </message>
    <message>
        <source>well tilt</source>
        <translation>well tilt</translation>
    </message>
    <message>
        <source>connecting-pipe abnormal</source>
        <translation>connecting-pipe abnormal</translation>
    </message>
    <message>
        <source>ant-falling net lost</source>
        <translation>ant-falling net lost</translation>
    </message>
    <message>
        <source>chain or lock</source>
        <translation>chain or lock</translation>
    </message>
    <message>
        <source>ladder loose, corroded or defective</source>
        <translation>ladder loose, corroded or defective</translation>
    </message>
    <message>
        <source>Wall dirt</source>
        <translation>Wall dirt</translation>
    </message>
    <message>
        <source>Wall Cracks</source>
        <translation>Wall Cracks</translation>
    </message>
    <message>
        <source>Wall leakage</source>
        <translation>Wall leakage</translation>
    </message>
    <message>
        <source>plaster fall off</source>
        <translation>plaster fall off</translation>
    </message>
    <message>
        <source>pipe orifice hole</source>
        <translation>pipe orifice hole</translation>
    </message>
    <message>
        <source>launder breakage</source>
        <translation>launder breakage</translation>
    </message>
    <message>
        <source>shaft bottom silt or sundries</source>
        <translation>shaft bottom silt or sundries</translation>
    </message>
    <message>
        <source>water stream blocked</source>
        <translation>water stream blocked</translation>
    </message>
    <message>
        <source>scum</source>
        <translation>scum</translation>
    </message>
    <message>
        <source>(PL) Rupture</source>
        <translation>(PL) Rupture</translation>
    </message>
    <message>
        <source>(BX) Deformation</source>
        <translation>(BX) Deformation</translation>
    </message>
    <message>
        <source>(FS) Corrosion</source>
        <translation>(FS) Corrosion</translation>
    </message>
    <message>
        <source>(CK) Misplaced</source>
        <translation>(CK) Misplaced</translation>
    </message>
    <message>
        <source>(QF) Undulation</source>
        <translation>(QF) Undulation</translation>
    </message>
    <message>
        <source>(TJ)  Disjointed</source>
        <translation>(TJ)  Disjointed</translation>
    </message>
    <message>
        <source>(TL) Interface material shedding</source>
        <translation>(TL) Interface material shedding</translation>
    </message>
    <message>
        <source>(AJ) Secret connection of branch pipe</source>
        <translation>(AJ) Secret connection of branch pipe</translation>
    </message>
    <message>
        <source>(CR) Foreign matter penetration</source>
        <translation>(CR) Foreign matter penetration</translation>
    </message>
    <message>
        <source>(SL) Leakage</source>
        <translation>(SL) Leakage</translation>
    </message>
    <message>
        <source>(CJ) Deposition</source>
        <translation>(CJ) Deposition</translation>
    </message>
    <message>
        <source>(JG) Scaling</source>
        <translation>(JG) Scaling</translation>
    </message>
    <message>
        <source>(ZW) Obstacle</source>
        <translation>(ZW) Obstacle</translation>
    </message>
    <message>
        <source>(CQ) Residual wall, dam root</source>
        <translation>(CQ) Residual wall, dam root</translation>
    </message>
    <message>
        <source>(SG) Root</source>
        <translation>(SG) Root</translation>
    </message>
    <message>
        <source>(FZ) Scum</source>
        <translation>(FZ) Scum</translation>
    </message>
    <message>
        <source>(ZC)Normal</source>
        <translation>(ZC)Normal</translation>
    </message>
    <message>
        <source>Don&apos;t interpretatin</source>
        <translation>Don&apos;t interpretatin</translation>
    </message>
    <message>
        <source>Structural defects</source>
        <translation>Structural defects</translation>
    </message>
    <message>
        <source>Functional defects</source>
        <translation>Functional defects</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>level %1</translation>
    </message>
    <message>
        <source>Vertical %1 meters, ring to %2%3</source>
        <translation>Vertical %1 meters, ring to %2%3</translation>
    </message>
    <message>
        <source>ReinforcedConcretePipe</source>
        <translation>ReinforcedConcretePipe</translation>
    </message>
    <message>
        <source>Rainwater pipe</source>
        <translation>Rainwater pipe</translation>
    </message>
    <message>
        <source>Sewerage pipe</source>
        <translation>Sewerage pipe</translation>
    </message>
    <message>
        <source>Combined Sewer</source>
        <translation>Combined Sewer</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unknow</translation>
    </message>
    <message>
        <source>BL Glass steel tube</source>
        <translation>BL Glass steel tube</translation>
    </message>
    <message>
        <source>GG Steel tube</source>
        <translation>GG Steel tube</translation>
    </message>
    <message>
        <source>GH Reinforced concrete pipe</source>
        <translation>GH Reinforced concrete pipe</translation>
    </message>
    <message>
        <source>HDPE Double-wall corrugated pipe</source>
        <translation>HDPE Double-wall corrugated pipe</translation>
    </message>
    <message>
        <source>HN Concrete pipe</source>
        <translation>HN Concrete pipe</translation>
    </message>
    <message>
        <source>SL Plastic pipe</source>
        <translation>SL Plastic pipe</translation>
    </message>
    <message>
        <source>SM Asbestos cement pipe</source>
        <translation>SM Asbestos cement pipe</translation>
    </message>
    <message>
        <source>TC Ceramic tube</source>
        <translation>TC Ceramic tube</translation>
    </message>
    <message>
        <source>TT Vitrified clay pipe</source>
        <translation>TT Vitrified clay pipe</translation>
    </message>
    <message>
        <source>ZS Masonry ditch</source>
        <translation>ZS Masonry ditch</translation>
    </message>
    <message>
        <source>ZT Cast-iron pipe</source>
        <translation>ZT Cast-iron pipe</translation>
    </message>
    <message>
        <source>Downcurrent</source>
        <translation>Downcurrent</translation>
    </message>
    <message>
        <source>Countercurrent</source>
        <translation>Countercurrent</translation>
    </message>
    <message>
        <source>CCTV Pipeline robot</source>
        <translation>CCTV Pipeline robot</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Unnormal path:</source>
        <translation>Unnormal path:</translation>
    </message>
    <message>
        <source>%1 sections/%2m</source>
        <translation>%1 sections/%2m</translation>
    </message>
    <message>
        <source>From </source>
        <translation>From </translation>
    </message>
    <message>
        <source> to </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>Routine test</translation>
    </message>
    <message>
        <source>Totally %1 sections of pipelines are tested and evaluated this time</source>
        <translation>%1 pipe sections were inspected and assessed this time</translation>
    </message>
    <message>
        <source>Totally %1 sections of pipelines are tested and  %2 sections evaluated this time</source>
        <translation>%1 pipe sections were inspected and %2 assessed this time</translation>
    </message>
    <message>
        <source>%1 section</source>
        <translation>%1 section</translation>
    </message>
    <message>
        <source>There is Level-%4 %5 deformation in the position of longitudinal %1m and circumferential %2%3</source>
        <translation>There is Level-%4 %5 deformation in the position of longitudinal %1m and circumferential %2%3</translation>
    </message>
    <message>
        <source>Totally %1 sections of pipelines are evaluated, and there are defects in %2 positions</source>
        <translation>Totally %1 sections of pipelines are evaluated, and there are defects in %2 positions</translation>
    </message>
    <message>
        <source>%1 section have structural defect </source>
        <translation>%1 section have structural defect </translation>
    </message>
    <message>
        <source>%1 section functional defect </source>
        <translation>%1 section functional defect </translation>
    </message>
    <message>
        <source> then </source>
        <translation> then </translation>
    </message>
    <message>
        <source>%1 section exist structural and functional defects  at the same time</source>
        <translation>%1 section exist structural and functional defects  at the same time</translation>
    </message>
    <message>
        <source>,%1 section don&apos;t exist defect .</source>
        <translation>,%1 section don&apos;t exist defect .</translation>
    </message>
    <message>
        <source>%1 section functional defect</source>
        <translation>%1 section functional defect</translation>
    </message>
    <message>
        <source>The report template %1 is missing.</source>
        <translation>The report template %1 is missing.</translation>
    </message>
    <message>
        <source>ProjectNum</source>
        <translation>Project No.</translation>
    </message>
    <message>
        <source>ProjectName</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>ProjectSite</source>
        <translation>Project site</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>CommencementDate</source>
        <translation>Date commenced</translation>
    </message>
    <message>
        <source>ReportnNumber</source>
        <translation>Report No.</translation>
    </message>
    <message>
        <source>ClientnUnits</source>
        <translation>Client unit</translation>
    </message>
    <message>
        <source>ConstructionUnits</source>
        <translation>Development unit</translation>
    </message>
    <message>
        <source>DesignnUnits</source>
        <translation>Design unit</translation>
    </message>
    <message>
        <source>BuildnUnits</source>
        <translation>Construction unit</translation>
    </message>
    <message>
        <source>SupervisenUnits</source>
        <translation>Supervision unit</translation>
    </message>
    <message>
        <source>MeasureType</source>
        <translation>Inspection type</translation>
    </message>
    <message>
        <source>MoveMethod</source>
        <translation>Movement method</translation>
    </message>
    <message>
        <source>SealMethod</source>
        <translation>Plugging method</translation>
    </message>
    <message>
        <source>DrainageMethod</source>
        <translation>Drainage method</translation>
    </message>
    <message>
        <source>DesiltMethod</source>
        <translation>Cleaning method</translation>
    </message>
    <message>
        <source>VedioNums</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>PipeNums</source>
        <translation>Pipe sections</translation>
    </message>
    <message>
        <source>Mileages</source>
        <translation>Mileage</translation>
    </message>
    <message>
        <source>StandardInterpretationNums</source>
        <translation>Standard interpretations</translation>
    </message>
    <message>
        <source>InterpretationNums</source>
        <translation>Interpretations</translation>
    </message>
    <message>
        <source>HashCode</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>RoadName</source>
        <translation>Road name</translation>
    </message>
    <message>
        <source>PipeNum</source>
        <translation>Pipe No.</translation>
    </message>
    <message>
        <source>PipeType</source>
        <translation>Pipe type</translation>
    </message>
    <message>
        <source>PipeMeterial</source>
        <translation>Pipe material</translation>
    </message>
    <message>
        <source>VedioFileName</source>
        <translation>Video file</translation>
    </message>
    <message>
        <source>RecordDate</source>
        <translation>Recorded</translation>
    </message>
    <message>
        <source>ImportDate</source>
        <translation>Imported</translation>
    </message>
    <message>
        <source>DefectNums</source>
        <translation>Defects</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>ProHashCode</source>
        <translation>Project key</translation>
    </message>
    <message>
        <source>PipeSectionLen</source>
        <translation>Section length</translation>
    </message>
    <message>
        <source>PipeBranchDepth</source>
        <translation>Branch depth</translation>
    </message>
    <message>
        <source>PipeSectionDiameter</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>PipeDiameter</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>DefectName</source>
        <translation>Defect name</translation>
    </message>
    <message>
        <source>DefectLevel</source>
        <translation>Defect grade</translation>
    </message>
    <message>
        <source>DefectType</source>
        <translation>Defect type</translation>
    </message>
    <message>
        <source>DefectPosion</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>TestDate</source>
        <translation>Inspected</translation>
    </message>
    <message>
        <source>InterpretaionDate</source>
        <translation>Interpreted</translation>
    </message>
    <message>
        <source>VedioHashCode</source>
        <translation>Video key</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>ImagePath</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>TimeIndex</source>
        <translation>Time index</translation>
    </message>
    <message>
        <source>DefectLength</source>
        <translation>Defect length</translation>
    </message>
    <message>
        <source>level</source>
        <translation>level</translation>
    </message>
    <message>
        <source>无或有轻微缺陷，结构状况基本不受影响，但具有潜在变坏的可能</source>
        <translation>No or slight defects, the structural condition is basically unaffected, but it may deteriorate</translation>
    </message>
    <message>
        <source>管段缺陷明显超过一级，具有变坏的趋势</source>
        <translation>Pipeline defects are clearly worse than grade 1 and tend to deteriorate</translation>
    </message>
    <message>
        <source>管段缺陷严重，结构状况受到影响</source>
        <translation>Pipeline defects are serious, and the structural condition is affected</translation>
    </message>
    <message>
        <source>管段存在重大缺陷，损坏严重或即将导致破坏</source>
        <translation>There are major pipeline defects, serious damage or impending failure</translation>
    </message>
    <message>
        <source>结构条件基本完好，不修复</source>
        <translation>The structure is basically intact, no repair needed</translation>
    </message>
    <message>
        <source>结构在短期内不会发生破坏现象，但应做修复计划</source>
        <translation>The structure will not fail in the short term, but a repair should be planned</translation>
    </message>
    <message>
        <source>结构在短期内可能会发生破坏，应尽快修复</source>
        <translation>The structure may fail in the short term and should be repaired as soon as possible</translation>
    </message>
    <message>
        <source>结构已经发生或即将发生破坏，应立即修复</source>
        <translation>The structure has failed or is about to fail and should be repaired immediately</translation>
    </message>
    <message>
        <source>无或有轻微影响，管道运行基本不受影响</source>
        <translation>No or slight impact, the pipeline operation is basically unaffected</translation>
    </message>
    <message>
        <source>管道过流有一定的受阻，运行受影响不大</source>
        <translation>The flow in the pipeline is blocked to some extent, but the operation is not much affected</translation>
    </message>
    <message>
        <source>管道过流受阻比较严重，运行受到明显影响</source>
        <translation>The flow in the pipeline is seriously blocked, the operation is clearly affected</translation>
    </message>
    <message>
        <source>管道过流受阻很严重，即将或已经导致运行瘫痪</source>
        <translation>The flow in the pipeline is very seriously blocked and the operation is or will soon be paralysed</translation>
    </message>
    <message>
        <source>没有明显需要处理的缺陷</source>
        <translation>No obvious defects to be handled</translation>
    </message>
    <message>
        <source>没有立即进行处理的必要，但宜安排处理计划</source>
        <translation>No need for immediate handling, but a treatment plan should be arranged</translation>
    </message>
    <message>
        <source>根据基础数据进行全面的考虑，应尽快处理</source>
        <translation>Should be handled as soon as possible after a comprehensive review of the underlying data</translation>
    </message>
    <message>
        <source>输水功能受到严重影响，应立即进行处理</source>
        <translation>The conveyance is seriously affected and should be handled immediately</translation>
    </message>
    <message>
        <source>局部缺陷</source>
        <translation>Local defect</translation>
    </message>
    <message>
        <source>部分或整体缺陷</source>
        <translation>Partial or whole defect</translation>
    </message>
    <message>
        <source>整体缺陷</source>
        <translation>Whole defect</translation>
    </message>
    <message>
        <source>（PL）破裂</source>
        <translation>Rupture</translation>
    </message>
    <message>
        <source>破裂：管道的外部压力超过自身的承受力致使管子发生破裂。其形式有纵向、环向和复合3种。</source>
        <translation>Rupture: The external pressure of the pipe exceeds its own tolerance, causing the pipe to rupture. There are three types of longitudinal, circumferential and composite forms.</translation>
    </message>
    <message>
        <source>在管壁上由细裂缝处冒出少量沉积物</source>
        <translation>A small amount of sediment emerges from the crack in the pipe wall</translation>
    </message>
    <message>
        <source>破裂处形成明显间隙，但管道的形状未受影响且破裂无脱落</source>
        <translation>A significant gap is formed at the rupture, but the shape of the pipe is unaffected and the rupture does not fall off.</translation>
    </message>
    <message>
        <source>管壁破裂或脱落处所剩碎片的环向覆盖范围不大于弧长60 º</source>
        <translation>The circumferential coverage of debris left or broken at the wall is not more than the arc length of 60°</translation>
    </message>
    <message>
        <source>管壁材料发生脱落的环向范围大于弧长60º</source>
        <translation>The circumferential extent of the wall material falling off is more than the arc length of 60°</translation>
    </message>
    <message>
        <source>（BX）变形</source>
        <translation>Deformation</translation>
    </message>
    <message>
        <source>变形：管道受外力挤压造成形状变异。</source>
        <translation>Deformation: The pipe is deformed by external force to cause shape variation.</translation>
    </message>
    <message>
        <source>变形不大于管道直径的5％ </source>
        <translation>The deformation is not more than 5% of the pipe diameter</translation>
    </message>
    <message>
        <source>变形为管道直径的5%~15% </source>
        <translation>The deformation is to 5%~15% of the pipe diameter</translation>
    </message>
    <message>
        <source>变形为管道直径的15%~25%</source>
        <translation>The deformation is to 15%~25% of the pipe diameter</translation>
    </message>
    <message>
        <source>变形大于管道直径的25％</source>
        <translation>The deformation is more than 25% of the pipe diameter</translation>
    </message>
    <message>
        <source>（FS）腐蚀</source>
        <translation>Corrosion</translation>
    </message>
    <message>
        <source>腐蚀：管道内壁受侵蚀而流失或剥落，出现麻面或露出钢筋。</source>
        <translation>Corrosion: The inner wall of the pipe is eroded and lost or peeled off, and the surface is exposed or exposed.</translation>
    </message>
    <message>
        <source>轻度腐蚀—表面轻微剥落，管壁出现凹凸面</source>
        <translation>Slight corrosion - slight surface peeling, uneven surface on the pipe wall</translation>
    </message>
    <message>
        <source>中度腐蚀—表面剥落显露粗骨料或钢筋</source>
        <translation>Medium corrosion - surface flaking reveals coarse aggregate or steel</translation>
    </message>
    <message>
        <source>重度腐蚀—粗骨料或钢筋完全显露</source>
        <translation>Heavy corrosion - coarse aggregate or steel bars are fully exposed</translation>
    </message>
    <message>
        <source>（CK）错口</source>
        <translation>Misplaced</translation>
    </message>
    <message>
        <source>错口：同一接口的两个管口产生横向偏差，未处于管道的正确位置。</source>
        <translation>Misaligned: The two nozzles of the same interface produce lateral deviation and are not in the correct position of the pipe.</translation>
    </message>
    <message>
        <source>轻度错口</source>
        <translation>Slight misplaced</translation>
    </message>
    <message>
        <source>中度错口</source>
        <translation>Medium misplaced</translation>
    </message>
    <message>
        <source>重度错口</source>
        <translation>Heavy misplaced</translation>
    </message>
    <message>
        <source>严重错口</source>
        <translation>Serious misplaced</translation>
    </message>
    <message>
        <source>（QF）起伏</source>
        <translation>Undulation</translation>
    </message>
    <message>
        <source>起伏：接口位置偏移，管道竖向位置发生变化，在低处形成洼水。</source>
        <translation>Undulation: The interface is displaced and the vertical position of the pipe changes, forming standing water at the low point.</translation>
    </message>
    <message>
        <source>起伏高/管径≤20% </source>
        <translation>Undulation height/pipe diameter≤20%</translation>
    </message>
    <message>
        <source>20%&lt;起伏高/管径≤35%</source>
        <translation>20%&lt;undulation height/pipe diameter≤35%</translation>
    </message>
    <message>
        <source>35%&lt;起伏高/管径≤50%</source>
        <translation>35%&lt;undulation height/pipe diameter≤50%</translation>
    </message>
    <message>
        <source>起伏高/管径&gt;50%</source>
        <translation>Undulation height/pipe diameter&gt;50%</translation>
    </message>
    <message>
        <source>（TJ）脱节</source>
        <translation>Disjointed</translation>
    </message>
    <message>
        <source>脱节：两根管道的端部未充分接合或接口脱离。</source>
        <translation>Disjointed: The ends of the two pipes are not fully joined or the interface is detached.</translation>
    </message>
    <message>
        <source>轻度脱节—管道端部有少量泥土挤入</source>
        <translation>Slight disjointing - a little soil has been squeezed in at the pipe ends</translation>
    </message>
    <message>
        <source>中度脱节—脱节距离不大于20mm</source>
        <translation>Medium disjointing - the gap is not more than 20mm</translation>
    </message>
    <message>
        <source>重度脱节—脱节距离为20mm~50mm</source>
        <translation>Heavy disjointing - the gap is 20mm~50mm</translation>
    </message>
    <message>
        <source>严重脱节—脱节距离为50mm以上</source>
        <translation>Serious disjointing - the gap is more than 50mm</translation>
    </message>
    <message>
        <source>（TL）接口材料脱落</source>
        <translation>Interface material shedding</translation>
    </message>
    <message>
        <source>接口材料脱落：橡胶圈、沥青、水泥等类似的接口材料进入管道。</source>
        <translation>Interface material shedding: rubber ring, asphalt, cement and other similar interface materials enter the pipeline.</translation>
    </message>
    <message>
        <source>接口材料在管道内水平方向中心线上部可见</source>
        <translation>The interface material is visible in the upper part of the horizontal centerline of the pipe</translation>
    </message>
    <message>
        <source>接口材料在管道内水平方向中心线下部可见</source>
        <translation>The interface material is visible in the lower part of the horizontal centerline of the pipe</translation>
    </message>
    <message>
        <source>（AJ）支管暗接</source>
        <translation>Branch pipe secretly connect</translation>
    </message>
    <message>
        <source>支管暗接：支管未通过检查井直接侧向接入主管。</source>
        <translation>The branch pipe is concealed: the branch pipe does not pass through the inspection well and is directly connected to the supervisor.</translation>
    </message>
    <message>
        <source>支管进入主管内的长度不大于主管直径10% </source>
        <translation>The length of the branch pipe entering the main pipe is not more than 10% of the diameter of the main pipe</translation>
    </message>
    <message>
        <source>支管进入主管内的长度在主管直径10％~20%</source>
        <translation>The length of the branch pipe entering the main pipe is 10%~20% of the diameter of the main pipe.</translation>
    </message>
    <message>
        <source>支管进入主管内的长度大于主管直径20%</source>
        <translation>The length of the branch pipe entering the main pipe is greater than 20% of the diameter of the main pipe</translation>
    </message>
    <message>
        <source>（CR）异物穿入</source>
        <translation>Foreign matter penetration</translation>
    </message>
    <message>
        <source>异物穿入：非管道系统附属设施的物体穿透管壁进入管内。</source>
        <translation>Foreign matter penetration: Objects in the auxiliary equipment of the non-pipeline system penetrate the pipe wall into the pipe.</translation>
    </message>
    <message>
        <source>异物在管道内且占用过水断面面积不大于10%</source>
        <translation>The foreign matter is in the pipeline and the area of the occupied water cross section is not more than 10%</translation>
    </message>
    <message>
        <source>异物在管道内且占用过水断面面积为10％~30%</source>
        <translation>The foreign matter is in the pipeline and the cross-sectional area of the occupied water is 10%~30%</translation>
    </message>
    <message>
        <source>异物在管道内且占用过水断面面积大于30％</source>
        <translation>Foreign matter is in the pipeline and the cross-sectional area of the occupied water is more than 30%</translation>
    </message>
    <message>
        <source>（SL）渗漏</source>
        <translation>Leakage</translation>
    </message>
    <message>
        <source>渗漏：管外的水流入管道。</source>
        <translation>Leakage: Water outside the pipe flows into the pipe.</translation>
    </message>
    <message>
        <source>滴漏—水持续从缺陷点滴出，沿管壁流动</source>
        <translation>Drip - water continues to drip from the defect and flows along the pipe wall</translation>
    </message>
    <message>
        <source>线漏—水持续从缺陷点流出，并脱离管壁流动</source>
        <translation>Line leakage—water continues to flow out of the defect and out of the pipe wall</translation>
    </message>
    <message>
        <source>涌漏—水从缺陷点涌出，涌漏水面的面积不大于管道断面的1/3</source>
        <translation>Gushing - water rushes from the defect point, the area of the water leakage surface is not more than 1/3 of the pipeline</translation>
    </message>
    <message>
        <source>喷漏—水从缺陷点大量涌出或喷出，涌漏水面的面积大于管道断面的1/3</source>
        <translation>Leakage—The water rushes or ejects from the defect point, and the area of the leaking water surface is larger than 1/3 of the pipeline.</translation>
    </message>
    <message>
        <source>（CJ）沉积</source>
        <translation>Deposition</translation>
    </message>
    <message>
        <source>沉积：杂质在管道底部沉淀淤积。</source>
        <translation>Deposition: Impurities deposit on the bottom of the pipeline.</translation>
    </message>
    <message>
        <source>沉积物厚度为管径的20%~30%</source>
        <translation>The thickness of the sediment is 20%~30% of the diameter of the pipe.</translation>
    </message>
    <message>
        <source>沉积物厚度在管径的30%~40%</source>
        <translation>The thickness of the sediment is 30%~40% of the diameter of the pipe.</translation>
    </message>
    <message>
        <source>沉积物厚度在管径的40%~50%</source>
        <translation>The thickness of the sediment is 40%~50% of the diameter of the pipe.</translation>
    </message>
    <message>
        <source>沉积物厚度大于管径的50% </source>
        <translation>The thickness of the sediment is greater than 50% of the pipe diameter</translation>
    </message>
    <message>
        <source>（JG）结垢</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>结垢：管道内壁上的附着物。</source>
        <translation>Fouling: Attachment on the inner wall of the pipe.</translation>
    </message>
    <message>
        <source>硬质结垢造成的过水断面损失不大于15％</source>
        <translation>The cross section loss caused by hard scaling is not more than 15%</translation>
    </message>
    <message>
        <source>硬质结垢造成的过水断面损失在15％~25％</source>
        <translation>The cross section loss caused by hard scaling is 15％~25%</translation>
    </message>
    <message>
        <source>硬质结垢造成的过水断面损失在25％~50%</source>
        <translation>The cross section loss caused by hard scaling is 25％~50%</translation>
    </message>
    <message>
        <source>硬质结垢造成的过水断面损失大于50%</source>
        <translation>The cross section loss caused by hard scaling is more than 50%</translation>
    </message>
    <message>
        <source>（ZW）障碍物</source>
        <translation>Obstacle</translation>
    </message>
    <message>
        <source>障碍物：管道内影响过流的阻挡物。</source>
        <translation>Obstacle: A barrier in the pipeline that affects overcurrent.</translation>
    </message>
    <message>
        <source>过水断面损失不大于15%</source>
        <translation>The cross section loss is not more than 15%</translation>
    </message>
    <message>
        <source>过水断面损失在15%~25%</source>
        <translation>The cross section loss is 15%~25%</translation>
    </message>
    <message>
        <source>过水断面损失在25%~50%</source>
        <translation>The cross section loss is 25%~50%</translation>
    </message>
    <message>
        <source>过水断面损失大于50%</source>
        <translation>The cross section loss is more than 50%</translation>
    </message>
    <message>
        <source>（CQ）残墙、坝根</source>
        <translation>Residual wall, dam root</translation>
    </message>
    <message>
        <source>残墙、坝根：管道闭水试验时砌筑的临时砖墙封堵，试验后未拆除或拆除不彻底的遗留物。</source>
        <translation>Residual wall and dam root: The temporary brick wall built during the closed water test of the pipeline was blocked, and the incomplete remnants were not removed or removed after the test.</translation>
    </message>
    <message>
        <source>过水断面损失为在15%~25%之间</source>
        <translation>The cross section loss is between 15%~25%</translation>
    </message>
    <message>
        <source>过水断面损失在25%~50%之间</source>
        <translation>The cross section loss is between 25%~50%</translation>
    </message>
    <message>
        <source>（SG）树根</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>树根：单根树根或是树根群自然生长进入管道。</source>
        <translation>Roots: Single roots or roots grow naturally into the pipeline.</translation>
    </message>
    <message>
        <source>（FZ）浮渣</source>
        <translation>Scum</translation>
    </message>
    <message>
        <source>浮渣：管道内水面上的漂浮物（该缺陷需记入检测记录表，不参与计算）。</source>
        <translation>Scum: A floating object on the surface of the pipeline (this defect needs to be recorded in the test record table and is not involved in the calculation).</translation>
    </message>
    <message>
        <source>零星的漂浮物，漂浮物占水面面积不大于30%</source>
        <translation>Sporadic floating objects, floating objects occupy no more than 30% of the water surface area</translation>
    </message>
    <message>
        <source>较多的漂浮物，漂浮物占水面面积为30%~60%</source>
        <translation>More floating objects, floating objects account for 30% to 60% of the water surface area</translation>
    </message>
    <message>
        <source>大量的漂浮物，漂浮物占水面面积大于60%</source>
        <translation>A large number of floating objects, floating objects occupy more than 60% of the water surface area</translation>
    </message>
    <message>
        <source>GH钢筋混凝土管</source>
        <translation>GH Reinforced concrete pipe</translation>
    </message>
    <message>
        <source>BL玻璃钢管</source>
        <translation>BL Fibreglass pipe</translation>
    </message>
    <message>
        <source>GG钢管</source>
        <translation>GG Steel pipe</translation>
    </message>
    <message>
        <source>HDPE双壁波纹管</source>
        <translation>HDPE Double-wall corrugated pipe</translation>
    </message>
    <message>
        <source>HN混凝土管</source>
        <translation>HN Concrete pipe</translation>
    </message>
    <message>
        <source>SL塑料管</source>
        <translation>SL Plastic pipe</translation>
    </message>
    <message>
        <source>SM石棉水泥管</source>
        <translation>SM Asbestos cement pipe</translation>
    </message>
    <message>
        <source>TC陶瓷管</source>
        <translation>TC Ceramic pipe</translation>
    </message>
    <message>
        <source>TT陶土管</source>
        <translation>TT Vitrified clay pipe</translation>
    </message>
    <message>
        <source>ZS砖石沟</source>
        <translation>ZS Masonry channel</translation>
    </message>
    <message>
        <source>ZT铸铁管</source>
        <translation>ZT Cast iron pipe</translation>
    </message>
    <message>
        <source>钢塑料复合管</source>
        <translation>Steel-plastic composite pipe</translation>
    </message>
    <message>
        <source>砂管</source>
        <translation>Sand pipe</translation>
    </message>
    <message>
        <source>YS雨水管道</source>
        <translation>YS Rainwater pipe</translation>
    </message>
    <message>
        <source>WS污水管道</source>
        <translation>WS Sewage pipe</translation>
    </message>
    <message>
        <source>HS雨污合流管道</source>
        <translation>HS Combined sewer pipe</translation>
    </message>
    <message>
        <source>逆流</source>
        <translation>Upstream</translation>
    </message>
    <message>
        <source>顺流</source>
        <translation>Downstream</translation>
    </message>
    <message>
        <source>Central business district and the area where there is Class-A civil building engineering nearby(K=10)</source>
        <translation>Central business district and the area where there is Class-A civil building engineering nearby(K=10)</translation>
    </message>
    <message>
        <source>The area where there are main traffic roads and there are Class-B civil building engineering nearby(K=6)</source>
        <translation>The area where there are main traffic roads and there are Class-B civil building engineering nearby(K=6)</translation>
    </message>
    <message>
        <source>The area where there are other roads and there are Class-C civil building engineering nearby(K=3)</source>
        <translation>The area where there are other roads and there are Class-C civil building engineering nearby(K=3)</translation>
    </message>
    <message>
        <source>All other regions or F &lt; 4(K=0)</source>
        <translation>All other regions or F &lt; 4(K=0)</translation>
    </message>
    <message>
        <source>General soil layer or F=0(T0)</source>
        <translation>General soil layer or F=0(T0)</translation>
    </message>
    <message>
        <source>1 Collapsible loess, 2 Collapsible loess,weak Expansive soil(T=6)</source>
        <translation>1 Collapsible loess, 2 Collapsible loess,weak Expansive soil(T=6)</translation>
    </message>
    <message>
        <source>Muddy soil(T=8)</source>
        <translation>Muddy soil(T=8)</translation>
    </message>
    <message>
        <source>Silt layer,Sludge(T=10)</source>
        <translation>Silt layer,Sludge(T=10)</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1m</translation>
    </message>
    <message>
        <source>%1mm</source>
        <translation>%1mm</translation>
    </message>
    <message>
        <source>image %1</source>
        <translation>image %1</translation>
    </message>
    <message>
        <source>分%1段</source>
        <translation>%1 sections</translation>
    </message>
    <message>
        <source>%1段/%2m</source>
        <translation>%1 sections/%2m</translation>
    </message>
    <message>
        <source>常规检验</source>
        <translation>Routine inspection</translation>
    </message>
    <message>
        <source>爬行器自走</source>
        <translation>Self-propelled crawler</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>高压水枪</source>
        <translation>High-pressure water jet</translation>
    </message>
    <message>
        <source>本次共检测%1段管道，评估%2段管道</source>
        <translation>%1 pipe sections were inspected and %2 sections assessed</translation>
    </message>
    <message>
        <source>总计</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>检查井</source>
        <translation>Inspection well</translation>
    </message>
    <message>
        <source>砖砌</source>
        <translation>Brick</translation>
    </message>
    <message>
        <source>铸铁</source>
        <translation>Cast iron</translation>
    </message>
    <message>
        <source>结构性缺陷</source>
        <translation>Structural defect</translation>
    </message>
    <message>
        <source>功能性缺陷</source>
        <translation>Functional defect</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <translation>%1.%2</translation>
    </message>
    <message>
        <source>(%1)%2.%3</source>
        <translation>(%1)%2.%3</translation>
    </message>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>image</source>
        <translation>image</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>Warn</translation>
    </message>
    <message>
        <source>An illegal directory exists .</source>
        <translation>An illegal directory exists .</translation>
    </message>
    <message>
        <source>_sheet.xlsx</source>
        <translation>_sheet.xlsx</translation>
    </message>
    <message>
        <source>Interpretation information</source>
        <translation>Interpretation information</translation>
    </message>
    <message>
        <source>Detected and evaluated information</source>
        <translation>Detected and evaluated information</translation>
    </message>
    <message>
        <source>Kestrova</source>
        <translation>Kestrova</translation>
    </message>
    <message>
        <source>Crack when one or more of the following circumstances exist:
1) The fine crack can be seen in the pipe wall;
2) A small amount of sediment emerges from the crack in the pipe wall
3) Slight peeling.</source>
        <translation>Crack when one or more of the following circumstances exist:
1) The fine crack can be seen in the pipe wall;
2) A small amount of sediment emerges from the crack in the pipe wall
3) Slight peeling.</translation>
    </message>
    <message>
        <source>Gap a significant gap is formed at the rupture, but the shape of the pipe is unaffected and the rupture does not fall off.</source>
        <translation>Gap a significant gap is formed at the rupture, but the shape of the pipe is unaffected and the rupture does not fall off.</translation>
    </message>
    <message>
        <source>Breakage the circumferential coverage of debris left or broken at the wall of pipe is not more than the arc length of 60 degree. </source>
        <translation>Breakage the circumferential coverage of debris left or broken at the wall of pipe is not more than the arc length of 60 degree. </translation>
    </message>
    <message>
        <source>Collapse when one or more of the following circumstances exist:
1) The circumferential coverage on the edge of crack, gap or breakage
of pipe material is not more than the arc length of 60 degree.
2) The circumferential extent of the wall material falling off
is more than the arc length of 60 degree.</source>
        <translation>Collapse when one or more of the following circumstances exist:
1) The circumferential coverage on the edge of crack, gap or breakage
of pipe material is not more than the arc length of 60 degree.
2) The circumferential extent of the wall material falling off
is more than the arc length of 60 degree.</translation>
    </message>
    <message>
        <source>The deformation is not more than 5% of the pipe diameter.</source>
        <translation>The deformation is not more than 5% of the pipe diameter.</translation>
    </message>
    <message>
        <source>The deformation is 5%~15% of the pipe diameter.</source>
        <translation>The deformation is 5%~15% of the pipe diameter.</translation>
    </message>
    <message>
        <source>The deformation is 15%~25% of the pipe diameter.</source>
        <translation>The deformation is 15%~25% of the pipe diameter.</translation>
    </message>
    <message>
        <source>The deformation is more than 25% of the pipe diameter.</source>
        <translation>The deformation is more than 25% of the pipe diameter.</translation>
    </message>
    <message>
        <source>Slight corrosion slight surface peeling, uneven surface on the pipe wall </source>
        <translation>Slight corrosion slight surface peeling, uneven surface on the pipe wall </translation>
    </message>
    <message>
        <source>Medium corrosion surface flaking reveals coarse aggregate or steel bar.</source>
        <translation>Medium corrosion surface flaking reveals coarse aggregate or steel bar.</translation>
    </message>
    <message>
        <source>Heavy corrosion coarse aggregate or steel bars are fully exposed.</source>
        <translation>Heavy corrosion coarse aggregate or steel bars are fully exposed.</translation>
    </message>
    <message>
        <source>Slight misplaced the deviation between two connected 
nozzles is not greater than 1/2 of the thickness of pipe wall. </source>
        <translation>Slight misplaced the deviation between two connected 
nozzles is not greater than 1/2 of the thickness of pipe wall. </translation>
    </message>
    <message>
        <source>Medium misplaced the deviation between two connected 
nozzles is 1/2~1 time of the thickness of pipe wall.</source>
        <translation>Medium misplaced the deviation between two connected 
nozzles is 1/2~1 time of the thickness of pipe wall.</translation>
    </message>
    <message>
        <source>Heavy misplaced the deviation between two connected 
nozzles is 1~2 times of the thickness of pipe wall.</source>
        <translation>Heavy misplaced the deviation between two connected 
nozzles is 1~2 times of the thickness of pipe wall.</translation>
    </message>
    <message>
        <source>Serious misplaced the deviation between two connected 
nozzles is more than twice the thickness of pipe wall</source>
        <translation>Serious misplaced the deviation between two connected 
nozzles is more than twice the thickness of pipe wall</translation>
    </message>
    <message>
        <source>Undulation height / pipe diameter less than or equal 20%. </source>
        <translation>Undulation height / pipe diameter less than or equal 20%. </translation>
    </message>
    <message>
        <source>20%&lt;Undulation height / pipe diameter less than or equal35%.</source>
        <translation>20%&lt;Undulation height / pipe diameter less than or equal35%.</translation>
    </message>
    <message>
        <source>35%&lt;Undulation height / pipe diameter less than or equal50%.</source>
        <translation>35%&lt;Undulation height / pipe diameter less than or equal50%.</translation>
    </message>
    <message>
        <source>Undulation height / pipe diameter &gt; 50%.</source>
        <translation>Undulation height / pipe diameter &gt; 50%.</translation>
    </message>
    <message>
        <source>Slight disjointed a small amount of soil is squeezed on the end of pipe. </source>
        <translation>Slight disjointed a small amount of soil is squeezed on the end of pipe. </translation>
    </message>
    <message>
        <source>Medium disjointed the disjointing distance is not more than 2cm. </source>
        <translation>Medium disjointed the disjointing distance is not more than 2cm. </translation>
    </message>
    <message>
        <source>Heavy disjointed the disjointing distance is within 2cm ~5cm</source>
        <translation>Heavy disjointed the disjointing distance is within 2cm ~5cm</translation>
    </message>
    <message>
        <source>Serious disjointed the disjointing distance is more than 5cm.</source>
        <translation>Serious disjointed the disjointing distance is more than 5cm.</translation>
    </message>
    <message>
        <source>The interface material is visible in the upper 
part of the horizontal centerline of the pipe</source>
        <translation>The interface material is visible in the upper 
part of the horizontal centerline of the pipe</translation>
    </message>
    <message>
        <source>The interface material is visible in the lower 
part of the horizontal centerline of the pipe</source>
        <translation>The interface material is visible in the lower 
part of the horizontal centerline of the pipe</translation>
    </message>
    <message>
        <source>The length of the branch pipe entering the main pipe is not 
more than 10% of the diameter of the main pipe.  </source>
        <translation>The length of the branch pipe entering the main pipe is not 
more than 10% of the diameter of the main pipe.  </translation>
    </message>
    <message>
        <source>The length of the branch pipe entering the main pipe is 
10%~20% of the diameter of the main pipe.</source>
        <translation>The length of the branch pipe entering the main pipe is 
10%~20% of the diameter of the main pipe.</translation>
    </message>
    <message>
        <source>The length of the branch pipe entering the main pipe is 
greater than 20% of the diameter of the main pipe.</source>
        <translation>The length of the branch pipe entering the main pipe is 
greater than 20% of the diameter of the main pipe.</translation>
    </message>
    <message>
        <source>The foreign matter is in the pipeline and the area of 
the occupied water cross section is not more than 10%. </source>
        <translation>The foreign matter is in the pipeline and the area of 
the occupied water cross section is not more than 10%. </translation>
    </message>
    <message>
        <source>The foreign matter is in the pipeline and the area of 
the occupied water cross section is 10%~30%.</source>
        <translation>The foreign matter is in the pipeline and the area of 
the occupied water cross section is 10%~30%.</translation>
    </message>
    <message>
        <source>The foreign matter is in the pipeline and the area of 
the occupied water cross section is greater than 30%.</source>
        <translation>The foreign matter is in the pipeline and the area of 
the occupied water cross section is greater than 30%.</translation>
    </message>
    <message>
        <source>Drip water continues to drip from the defect point 
and flows along the pipe wall.</source>
        <translation>Drip water continues to drip from the defect point 
and flows along the pipe wall.</translation>
    </message>
    <message>
        <source>Line leakage-water continues to flow out of the defect
point and out of the pipe wall. </source>
        <translation>Line leakage-water continues to flow out of the defect
point and out of the pipe wall. </translation>
    </message>
    <message>
        <source>Gushing water rushes from the defect point, the area 
of the water leakage surface is not more than 1/3 of the pipeline</source>
        <translation>Gushing water rushes from the defect point, the area 
of the water leakage surface is not more than 1/3 of the pipeline</translation>
    </message>
    <message>
        <source>Leakage the water rushes or ejects from the defect point,
and the area of the leaking water surface is larger than 1/3 of the pipeline. </source>
        <translation>Leakage the water rushes or ejects from the defect point,
and the area of the leaking water surface is larger than 1/3 of the pipeline. </translation>
    </message>
    <message>
        <source>The thickness of the sediment is 20%~30% of the diameter of the pipe.</source>
        <translation>The thickness of the sediment is 20%~30% of the diameter of the pipe.</translation>
    </message>
    <message>
        <source>The thickness of the sediment is 30%~40% of the diameter of the pipe.</source>
        <translation>The thickness of the sediment is 30%~40% of the diameter of the pipe.</translation>
    </message>
    <message>
        <source>The thickness of the sediment is 40%~50% of the diameter of the pipe.</source>
        <translation>The thickness of the sediment is 40%~50% of the diameter of the pipe.</translation>
    </message>
    <message>
        <source>The thickness of the sediment is more than 50% of the diameter of the pipe.</source>
        <translation>The thickness of the sediment is more than 50% of the diameter of the pipe.</translation>
    </message>
    <message>
        <source>The cross section loss caused by hard scaling is not more than 15%;
The cross section loss caused by soft scaling is 15%~25%.</source>
        <translation>The cross section loss caused by hard scaling is not more than 15%;
The cross section loss caused by soft scaling is 15%~25%.</translation>
    </message>
    <message>
        <source>The cross section loss caused by hard scaling is 15%~25%.
The cross section loss caused by soft scaling is 25%~50%.</source>
        <translation>The cross section loss caused by hard scaling is 15%~25%.
The cross section loss caused by soft scaling is 25%~50%.</translation>
    </message>
    <message>
        <source>The cross section loss caused by hard scaling is 25%~50%.
The cross section loss caused by soft scaling is 50%~80%.</source>
        <translation>The cross section loss caused by hard scaling is 25%~50%.
The cross section loss caused by soft scaling is 50%~80%.</translation>
    </message>
    <message>
        <source>The cross section loss caused by hard scaling is more than 50%;
The cross section loss caused by soft scaling is more than 80%.</source>
        <translation>The cross section loss caused by hard scaling is more than 50%;
The cross section loss caused by soft scaling is more than 80%.</translation>
    </message>
    <message>
        <source>The cross section loss is not more than 15%. </source>
        <translation>The cross section loss is not more than 15%. </translation>
    </message>
    <message>
        <source>The cross section loss is 15%~25%.</source>
        <translation>The cross section loss is 15%~25%.</translation>
    </message>
    <message>
        <source>The cross section loss is 25%~50%.</source>
        <translation>The cross section loss is 25%~50%.</translation>
    </message>
    <message>
        <source>The cross section loss is more than 50%. </source>
        <translation>The cross section loss is more than 50%. </translation>
    </message>
    <message>
        <source>The cross section loss is more than 50%.</source>
        <translation>The cross section loss is more than 50%.</translation>
    </message>
    <message>
        <source>Sporadic floating objects, floating objects occupy no more than 30% 
of the water surface area</source>
        <translation>Sporadic floating objects, floating objects occupy no more than 30% 
of the water surface area</translation>
    </message>
    <message>
        <source>More floating objects, floating objects account for 30% to 60% 
of the water surface area</source>
        <translation>More floating objects, floating objects account for 30% to 60% 
of the water surface area</translation>
    </message>
    <message>
        <source>A large number of floating objects, floating objects occupy more 
than 60% of the wate</source>
        <translation>A large number of floating objects, floating objects occupy more 
than 60% of the wate</translation>
    </message>
    <message>
        <source>Vertical %1~%2 meters, ring to %3%4</source>
        <translation>Vertical %1~%2 meters, ring to %3%4</translation>
    </message>
    <message>
        <source>Vertical meters, ring to </source>
        <translation>Vertical meters, ring to </translation>
    </message>
    <message>
        <source>level%1:</source>
        <translation>level%1:</translation>
    </message>
    <message>
        <source>%1,环向%2位置</source>
        <translation>%1, circumferential position %2</translation>
    </message>
    <message>
        <source>%1,环向%2位置，纵向长度%3m</source>
        <translation>%1, circumferential position %2, longitudinal length %3 m</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>outside the project&apos;s cache</source>
        <translation>outside the project&apos;s cache</translation>
    </message>
    <message>
        <source>no valid folder or file name</source>
        <translation>no valid folder or file name</translation>
    </message>
    <message>
        <source>could not be copied</source>
        <translation>could not be copied</translation>
    </message>
    <message>
        <source>sheet not written</source>
        <translation>sheet not written</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: %2.</source>
        <translation>The report template %1 cannot be read: %2.</translation>
    </message>
    <message>
        <source>%1 %2, defect at %3</source>
        <translation>%1 %2, defect at %3</translation>
    </message>
    <message>
        <source>%1, the position of circumferential %2  . </source>
        <translation>%1, the position of circumferential %2  . </translation>
    </message>
    <message>
        <source>%1, the position of circumferential %2  , longitudinal length of %3m .</source>
        <translation>%1, the position of circumferential %2  , longitudinal length of %3m .</translation>
    </message>
    <message>
        <source>%1 %2 (%3 defects) in %4</source>
        <translation>%1 %2 (%3 defects) in %4</translation>
    </message>
    <message>
        <source>the videos</source>
        <translation>the videos</translation>
    </message>
    <message>
        <source>its video is not in the project, only its defects are listed</source>
        <translation>its video is not in the project, only its defects are listed</translation>
    </message>
    <message>
        <source>its inspection file cannot be read</source>
        <translation>its inspection file cannot be read</translation>
    </message>
    <message>
        <source>%1 %2 %3, %4 (%5)</source>
        <translation>%1 %2 %3, %4 (%5)</translation>
    </message>
</context>
<context>
    <name>QPageChild</name>
    <message>
        <source>Export project detais sheet</source>
        <translation>Export project details sheet</translation>
    </message>
    <message>
        <source>Export interpretion record sheet</source>
        <translation>Export interpretation record sheet</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Performing a delete operation ,are you sure to delete the row ?</source>
        <translation>Performing a delete operation ,are you sure to delete the row ?</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Project ******</source>
        <translation>Project ******</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Database Error:</source>
        <translation>Database Error:</translation>
    </message>
    <message>
        <source>Export acceptance video sheet</source>
        <translation>Export acceptance video sheet</translation>
    </message>
    <message>
        <source>_project details.xlsx</source>
        <translation>_project details.xlsx</translation>
    </message>
    <message>
        <source>__acceptance video.xlsx</source>
        <translation>__acceptance video.xlsx</translation>
    </message>
    <message>
        <source>__interpretion record.xlsx</source>
        <translation>__interpretion record.xlsx</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>Warn</translation>
    </message>
    <message>
        <source>Excel (*.xlsx)</source>
        <translation>Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>The current sheet is empty !</source>
        <translation>The current sheet is empty !</translation>
    </message>
    <message>
        <source>The sheet could not be written to %1</source>
        <translation>The sheet could not be written to %1</translation>
    </message>
    <message>
        <source>The current sheet is empty</source>
        <translation>The current sheet is empty</translation>
    </message>
    <message>
        <source>the row could not be changed</source>
        <translation>the row could not be changed</translation>
    </message>
</context>
<context>
    <name>QPageCommonSettings</name>
    <message>
        <source>Inspection unit</source>
        <translation>Inspection unit</translation>
    </message>
    <message>
        <source>Organization code:</source>
        <translation>Organization code:</translation>
    </message>
    <message>
        <source>Company name:</source>
        <translation>Company name:</translation>
    </message>
    <message>
        <source>Company address:</source>
        <translation>Company address:</translation>
    </message>
    <message>
        <source>Contact number:</source>
        <translation>Contact number:</translation>
    </message>
    <message>
        <source>Postcode:</source>
        <translation>Postcode:</translation>
    </message>
    <message>
        <source>Contact person:</source>
        <translation>Contact person:</translation>
    </message>
    <message>
        <source>Report writer:</source>
        <translation>Report writer:</translation>
    </message>
    <message>
        <source>Map center</source>
        <translation>Map center</translation>
    </message>
    <message>
        <source>Starting position:</source>
        <translation>Starting position:</translation>
    </message>
    <message>
        <source>Longitude and latitude:</source>
        <translation>Longitude and latitude:</translation>
    </message>
    <message>
        <source>Evaluation stardard:</source>
        <translation>Evaluation stardard:</translation>
    </message>
    <message>
        <source>Report Template:</source>
        <translation>Report Template:</translation>
    </message>
</context>
<context>
    <name>QPageDefectInfo</name>
    <message>
        <source>RoadName,PipeNum,PipeType,PipeMeterial,DefectName,DefectLevel,DefectProperty,TestDate,InterpretateDate</source>
        <translation>RoadName,PipeNum,PipeType,PipeMeterial,DefectName,DefectLevel,DefectProperty,TestDate,InterpretateDate</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Custom Sort</source>
        <translation>Custom Sort</translation>
    </message>
    <message>
        <source>LastedInterpreted First</source>
        <translation>LastedInterpreted First</translation>
    </message>
    <message>
        <source>LastedTested First</source>
        <translation>LastedTested First</translation>
    </message>
    <message>
        <source>_%1 inspection .docx</source>
        <translation>_%1 inspection .docx</translation>
    </message>
    <message>
        <source>Export report</source>
        <translation>Export report</translation>
    </message>
    <message>
        <source>Word (*.docx)</source>
        <translation>Word (*.docx)</translation>
    </message>
    <message>
        <source>The exporting report operation in progress , please wait ... </source>
        <translation>The exporting report operation in progress , please wait ... </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The report could not be written to %1</source>
        <translation>The report could not be written to %1</translation>
    </message>
    <message>
        <source>the report</source>
        <translation>the report</translation>
    </message>
    <message>
        <source>None of the sections could be read:</source>
        <translation>None of the sections could be read:</translation>
    </message>
</context>
<context>
    <name>QPageOptionSettings</name>
    <message>
        <source>Option list name</source>
        <translation>Option list name</translation>
    </message>
    <message>
        <source>Option list content</source>
        <translation>Option list content</translation>
    </message>
    <message>
        <source>Add option content:</source>
        <translation>Add option content:</translation>
    </message>
</context>
<context>
    <name>QPageProjectInfo</name>
    <message>
        <source>&amp;Vedio Manage</source>
        <translation>&amp;Video Manage</translation>
    </message>
    <message>
        <source>Vedio Manage</source>
        <translation>Video Manage</translation>
    </message>
    <message>
        <source>&amp;Report Generate</source>
        <translation>&amp;Report Generate</translation>
    </message>
    <message>
        <source>Report Generate</source>
        <translation>Report Generate</translation>
    </message>
    <message>
        <source>&amp;Defect Scatter</source>
        <translation>&amp;Defect Scatter</translation>
    </message>
    <message>
        <source>Defect Scatter</source>
        <translation>Defect Scatter</translation>
    </message>
    <message>
        <source>&amp;Export Data</source>
        <translation>&amp;Export Data</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Export Data</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>ProjectNum,ProjectName,ProjectSite,Principal</source>
        <translation>ProjectNum,ProjectName,ProjectSite,Principal</translation>
    </message>
    <message>
        <source>Detail List</source>
        <translation>Detail List</translation>
    </message>
    <message>
        <source>Count List</source>
        <translation>Count List</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>Warn</translation>
    </message>
    <message>
        <source>Please at least fill in the necessary information</source>
        <translation>Please at least fill in the necessary information</translation>
    </message>
    <message>
        <source>projectNum can&apos;t be same</source>
        <translation>projectNum can&apos;t be same</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>One Month</source>
        <translation>One Month</translation>
    </message>
    <message>
        <source>Three Month</source>
        <translation>Three Month</translation>
    </message>
    <message>
        <source>Six Month</source>
        <translation>Six Month</translation>
    </message>
    <message>
        <source>Nine Month</source>
        <translation>Nine Month</translation>
    </message>
    <message>
        <source>One year</source>
        <translation>One year</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Project details</source>
        <translation>Project details</translation>
    </message>
    <message>
        <source>Project statistics</source>
        <translation>Project statistics</translation>
    </message>
    <message>
        <source>Data export</source>
        <translation>Data export</translation>
    </message>
    <message>
        <source>The export directory is empty</source>
        <translation>The export directory is empty</translation>
    </message>
    <message>
        <source>Data export operation in progress, please wait ...</source>
        <translation>Data export operation in progress, please wait ...</translation>
    </message>
    <message>
        <source>Doing export project information , please waiting now ....</source>
        <translation>Doing export project information , please waiting now ....</translation>
    </message>
    <message>
        <source>Project Info</source>
        <translation>Project Info</translation>
    </message>
    <message>
        <source> Exporting the information of detection and evaluate operation in progress , please waiting </source>
        <translation> Exporting the information of detection and evaluate operation in progress , please waiting </translation>
    </message>
    <message>
        <source>Exporting the value of interpretation in progress , please wait</source>
        <translation>Exporting the value of interpretation in progress , please wait</translation>
    </message>
    <message>
        <source>Exporting the detected video in progress , please wait</source>
        <translation>Exporting the detected video in progress , please wait</translation>
    </message>
    <message>
        <source>Exporting the detected image in progress , please wait</source>
        <translation>Exporting the detected image in progress , please wait</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The project folder could not be made in %1 , nothing was exported .</source>
        <translation>The project folder could not be made in %1 , nothing was exported .</translation>
    </message>
    <message>
        <source>Data export has finished , do you sure to open the directory ?</source>
        <translation>Data export has finished , do you sure to open the directory ?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
</context>
<context>
    <name>QPageVedioInfo</name>
    <message>
        <source>RoadName,PipeNum</source>
        <translation>RoadName,PipeNum</translation>
    </message>
    <message>
        <source>The switching pipeline operation in progress ,please wait ...</source>
        <translation>The switching pipeline operation in progress ,please wait ...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Interpretation</source>
        <translation>Interpretation</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Spike</source>
        <translation>Spike</translation>
    </message>
    <message>
        <source>Custom Sort</source>
        <translation>Custom Sort</translation>
    </message>
    <message>
        <source>Export First</source>
        <translation>Export First</translation>
    </message>
    <message>
        <source>Record First</source>
        <translation>Record First</translation>
    </message>
    <message>
        <source>None Interpretate First</source>
        <translation>None Interpretate First</translation>
    </message>
    <message>
        <source>Add video</source>
        <translation>Add video</translation>
    </message>
    <message>
        <source>Vedio Files(*.AVI *.ASF *.MP4 *.MPG *.WMV *.MKV *.RMVB *.VOB *.3GP *.avi *.asf *.mp4 *.mpg *.wmv *.mkv *.rmvb *.vob *.3gp)</source>
        <translation>Vedio Files(*.AVI *.ASF *.MP4 *.MPG *.WMV *.MKV *.RMVB *.VOB *.3GP *.avi *.asf *.mp4 *.mpg *.wmv *.mkv *.rmvb *.vob *.3gp)</translation>
    </message>
    <message>
        <source>The adding video operation in progress , please wait ......</source>
        <translation>The adding video operation in progress , please wait ......</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>Warn</translation>
    </message>
    <message>
        <source>%1 of the %2 chosen files could not be imported:</source>
        <translation>%1 of the %2 chosen files could not be imported:</translation>
    </message>
    <message>
        <source>%1 was imported, but %2 of its defect pictures could not be written to the cache.</source>
        <translation>%1 was imported, but %2 of its defect pictures could not be written to the cache.</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>QPagingWidget</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Page 0,of o</source>
        <translation>Page 0,of o</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>End page</source>
        <translation>End page</translation>
    </message>
    <message>
        <source>%1 of %2 pages</source>
        <translation>%1 of %2 pages</translation>
    </message>
</context>
<context>
    <name>QSystemInfo</name>
    <message>
        <source>Unknow</source>
        <translation>Unknow</translation>
    </message>
    <message>
        <source>TestType</source>
        <translation>TestType</translation>
    </message>
    <message>
        <source>RoutineWitnessTest</source>
        <translation>RoutineWitnessTest</translation>
    </message>
    <message>
        <source>RoutineInspection</source>
        <translation>RoutineInspection</translation>
    </message>
    <message>
        <source>SampleInspection</source>
        <translation>SampleInspection</translation>
    </message>
    <message>
        <source>DelegateInspection</source>
        <translation>DelegateInspection</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>MoveMode</source>
        <translation>MoveMode</translation>
    </message>
    <message>
        <source>ArtificialTraction</source>
        <translation>ArtificialTraction</translation>
    </message>
    <message>
        <source>FloatingRaft</source>
        <translation>FloatingRaft</translation>
    </message>
    <message>
        <source>CrawlerWalk</source>
        <translation>CrawlerWalk</translation>
    </message>
    <message>
        <source>BlockingWay</source>
        <translation>BlockingWay</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>AirSeal</source>
        <translation>AirSeal</translation>
    </message>
    <message>
        <source>BrickPlug</source>
        <translation>BrickPlug</translation>
    </message>
    <message>
        <source>AirBagBrickPlug</source>
        <translation>AirBagBrickPlug</translation>
    </message>
    <message>
        <source>CatchmentWay</source>
        <translation>CatchmentWay</translation>
    </message>
    <message>
        <source>TempDrainPipe</source>
        <translation>TempDrainPipe</translation>
    </message>
    <message>
        <source>TemporaryPumping</source>
        <translation>TemporaryPumping</translation>
    </message>
    <message>
        <source>HydrophobicWay</source>
        <translation>HydrophobicWay</translation>
    </message>
    <message>
        <source>WaterCannon</source>
        <translation>WaterCannon</translation>
    </message>
    <message>
        <source>HighPressureDredge</source>
        <translation>HighPressureDredge</translation>
    </message>
    <message>
        <source>InspectionWellMaterial</source>
        <translation>InspectionWellMaterial</translation>
    </message>
    <message>
        <source>Brick</source>
        <translation>Brick</translation>
    </message>
    <message>
        <source>Plastics</source>
        <translation>Plastics</translation>
    </message>
    <message>
        <source>ReinforcedConcrete</source>
        <translation>ReinforcedConcrete</translation>
    </message>
    <message>
        <source>UnKnow</source>
        <translation>UnKnow</translation>
    </message>
    <message>
        <source>ManholeCoversMaterial</source>
        <translation>ManholeCoversMaterial</translation>
    </message>
    <message>
        <source>CastIron</source>
        <translation>CastIron</translation>
    </message>
    <message>
        <source>PipeType</source>
        <translation>PipeType</translation>
    </message>
    <message>
        <source>RainwaterPipeline</source>
        <translation>RainwaterPipeline</translation>
    </message>
    <message>
        <source>SeweragePipes</source>
        <translation>SeweragePipes</translation>
    </message>
    <message>
        <source>RainPollutionConfluencePipes</source>
        <translation>RainPollutionConfluencePipes</translation>
    </message>
    <message>
        <source>PipeMaterial</source>
        <translation>PipeMaterial</translation>
    </message>
    <message>
        <source>GlassSteelPipe</source>
        <translation>GlassSteelPipe</translation>
    </message>
    <message>
        <source>SteelPipe</source>
        <translation>SteelPipe</translation>
    </message>
    <message>
        <source>ReinforcedConcretePipe</source>
        <translation>ReinforcedConcretePipe</translation>
    </message>
    <message>
        <source>HDPE Double-WallCorrugatedPipe</source>
        <translation>HDPE Double-WallCorrugatedPipe</translation>
    </message>
    <message>
        <source>ConcretePipe</source>
        <translation>ConcretePipe</translation>
    </message>
    <message>
        <source>PlasticsPipe</source>
        <translation>PlasticsPipe</translation>
    </message>
    <message>
        <source>AsbestosCementPipe</source>
        <translation>AsbestosCementPipe</translation>
    </message>
    <message>
        <source>CeramicPipe</source>
        <translation>CeramicPipe</translation>
    </message>
    <message>
        <source>ClayPipe</source>
        <translation>ClayPipe</translation>
    </message>
    <message>
        <source>MasonryDitch</source>
        <translation>MasonryDitch</translation>
    </message>
    <message>
        <source>CastIconPipe</source>
        <translation>CastIconPipe</translation>
    </message>
    <message>
        <source>Reinforced-PVCU-Pipe</source>
        <translation>Reinforced-PVCU-Pipe</translation>
    </message>
    <message>
        <source>Steel-PlasticCompositePipe</source>
        <translation>Steel-PlasticCompositePipe</translation>
    </message>
    <message>
        <source>SandPipe</source>
        <translation>SandPipe</translation>
    </message>
    <message>
        <source>InterfaceShape</source>
        <translation>InterfaceShape</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Egg-Shaped</source>
        <translation>Egg-Shaped</translation>
    </message>
    <message>
        <source>Y-Shaped</source>
        <translation>Y-Shaped</translation>
    </message>
    <message>
        <source>InerfaceForm</source>
        <translation>InerfaceForm</translation>
    </message>
    <message>
        <source>RubberRingJoint</source>
        <translation>RubberRingJoint</translation>
    </message>
    <message>
        <source>SocketRubberRingJoint</source>
        <translation>SocketRubberRingJoint</translation>
    </message>
    <message>
        <source>SleeveRubberRingJoint</source>
        <translation>SleeveRubberRingJoint</translation>
    </message>
    <message>
        <source>ElectricalHotMeltTapeJoint</source>
        <translation>ElectricalHotMeltTapeJoint</translation>
    </message>
    <message>
        <source>HeatShrinkableBeltJoint</source>
        <translation>HeatShrinkableBeltJoint</translation>
    </message>
    <message>
        <source>Cast-in-placeConcreteRingJoint</source>
        <translation>Cast-in-placeConcreteRingJoint</translation>
    </message>
    <message>
        <source>Cast-in-placeConcreteRingFlexibilityJoint</source>
        <translation>Cast-in-placeConcreteRingFlexibilityJoint</translation>
    </message>
    <message>
        <source>SteelMeshCementMortarJoint</source>
        <translation>SteelMeshCementMortarJoint</translation>
    </message>
    <message>
        <source>InstitutionCode</source>
        <translation>InstitutionCode</translation>
    </message>
    <message>
        <source>UnitName</source>
        <translation>UnitName</translation>
    </message>
    <message>
        <source>UnitSite</source>
        <translation>UnitSite</translation>
    </message>
    <message>
        <source>ContactNumber</source>
        <translation>ContactNumber</translation>
    </message>
    <message>
        <source>PostCode</source>
        <translation>PostCode</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Reporters</source>
        <translation>Reporters</translation>
    </message>
    <message>
        <source>OriginPosition</source>
        <translation>OriginPosition</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>ReportTemplate</source>
        <translation>ReportTemplate</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>Province</translation>
    </message>
    <message>
        <source>City</source>
        <translation>City</translation>
    </message>
    <message>
        <source>District</source>
        <translation>District</translation>
    </message>
    <message>
        <source>KVT_QX420_Settings.xml</source>
        <translation>KVT_QX420_Settings.xml</translation>
    </message>
    <message>
        <source>KVT_QX420_Settings_En.xml</source>
        <translation>KVT_QX420_Settings_En.xml</translation>
    </message>
    <message>
        <source>Technical Specification for Inspection and Evaluation of Urban Sewer (CJJ 181-2012)</source>
        <translation>Technical Specification for Inspection and Evaluation of Urban Sewer (CJJ 181-2012)</translation>
    </message>
    <message>
        <source>Velmark Province</source>
        <translation>Velmark Province</translation>
    </message>
    <message>
        <source>Tarvick</source>
        <translation>Tarvick</translation>
    </message>
    <message>
        <source>Quarrow district</source>
        <translation>Quarrow district</translation>
    </message>
    <message>
        <source>Kestrova</source>
        <translation>Kestrova</translation>
    </message>
</context>
<context>
    <name>QTableShow</name>
    <message>
        <source>Project details list</source>
        <translation>Project details list</translation>
    </message>
    <message>
        <source>Video manager list</source>
        <translation>Video manager list</translation>
    </message>
    <message>
        <source>Report generator list</source>
        <translation>Report generator list</translation>
    </message>
</context>
<context>
    <name>QTopToolBar</name>
    <message>
        <source>&amp;Vedio Manage</source>
        <translation>&amp;Video Manage</translation>
    </message>
    <message>
        <source>Vedio Manage</source>
        <translation>Video Manage</translation>
    </message>
    <message>
        <source>&amp;Project Manage</source>
        <translation>&amp;Project Manage</translation>
    </message>
    <message>
        <source>Project Manage</source>
        <translation>Project Manage</translation>
    </message>
    <message>
        <source>&amp;Report Generate</source>
        <translation>&amp;Report Generate</translation>
    </message>
    <message>
        <source>Report Generate</source>
        <translation>Report Generate</translation>
    </message>
    <message>
        <source>&amp;Defect Scatter</source>
        <translation>&amp;Defect Scatter</translation>
    </message>
    <message>
        <source>Defect Scatter</source>
        <translation>Defect Scatter</translation>
    </message>
    <message>
        <source>&amp;System Setting</source>
        <translation>&amp;System Setting</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>System Setting</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>QWordEngine</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>ReportWrittenPrompt</name>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>The report was written to %1.
Do you want to open it?</source>
        <translation>The report was written to %1.
Do you want to open it?</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>报告已保存到 %1。
是否打开？</source>
        <translation>The report was written to %1.
Do you want to open it?</translation>
    </message>
</context>
<context>
    <name>XmlDocumentFile</name>
    <message>
        <source>the file could not be read and is kept as it is</source>
        <translation>the file could not be read and is kept as it is</translation>
    </message>
</context>
</TS>
