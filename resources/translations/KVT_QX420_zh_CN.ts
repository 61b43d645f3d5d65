<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CKVT_QX420Setting</name>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Adding new project operate in progress , you should  press OK or cancel button firstly  , then you can do others things !</source>
        <translation>正在添加新工程，请先按“确定”或“取消”按钮，然后再进行其他操作！</translation>
    </message>
    <message>
        <source>Please to select one project firstly !</source>
        <translation>请先选择一个工程！</translation>
    </message>
</context>
<context>
    <name>CModelReport</name>
    <message>
        <source>there are %1 other defects</source>
        <translation>另有%1处缺陷</translation>
    </message>
    <message>
        <source>照片%1</source>
        <translation>照片%1</translation>
    </message>
</context>
<context>
    <name>CModelSheet</name>
    <message>
        <source>Starting inspection well</source>
        <translation>起始检查井</translation>
    </message>
    <message>
        <source>Ending inspection well</source>
        <translation>终止检查井</translation>
    </message>
    <message>
        <source>Buried depth</source>
        <translation>埋深</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>检测员</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>检测设备</translation>
    </message>
    <message>
        <source>Regional importance parameter(K)</source>
        <translation>地区重要性参数(K)</translation>
    </message>
    <message>
        <source>Soil Influence Parameter(T)</source>
        <translation>土质影响参数(T)</translation>
    </message>
    <message>
        <source>Structural defects</source>
        <translation>结构性缺陷</translation>
    </message>
    <message>
        <source>Functional defects</source>
        <translation>功能性缺陷</translation>
    </message>
    <message>
        <source>Project No.</source>
        <translation>工程编号</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>工程名称</translation>
    </message>
    <message>
        <source>Project site</source>
        <translation>工程地点</translation>
    </message>
    <message>
        <source>In charge</source>
        <translation>负责人</translation>
    </message>
    <message>
        <source>Date commenced</source>
        <translation>开工日期</translation>
    </message>
    <message>
        <source>Report No.</source>
        <translation>报告编号</translation>
    </message>
    <message>
        <source>Client unit</source>
        <translation>委托单位</translation>
    </message>
    <message>
        <source>Development unit</source>
        <translation>建设单位</translation>
    </message>
    <message>
        <source>Design unit</source>
        <translation>设计单位</translation>
    </message>
    <message>
        <source>Construction unit</source>
        <translation>施工单位</translation>
    </message>
    <message>
        <source>Supervision unit</source>
        <translation>监理单位</translation>
    </message>
    <message>
        <source>Inspection type</source>
        <translation>检测类型</translation>
    </message>
    <message>
        <source>Movement method</source>
        <translation>移动方式</translation>
    </message>
    <message>
        <source>Plugging method</source>
        <translation>封堵方式</translation>
    </message>
    <message>
        <source>Drainage method</source>
        <translation>导流方式</translation>
    </message>
    <message>
        <source>Cleaning method</source>
        <translation>清疏方式</translation>
    </message>
    <message>
        <source>Road Name</source>
        <translation>道路名称</translation>
    </message>
    <message>
        <source>Pipeline No.</source>
        <translation>管段编号</translation>
    </message>
    <message>
        <source>Pipeline type</source>
        <translation>管道类型</translation>
    </message>
    <message>
        <source>Pipeline material</source>
        <translation>管道材质</translation>
    </message>
    <message>
        <source>Video name</source>
        <translation>视频名称</translation>
    </message>
    <message>
        <source>Inner name</source>
        <translation>内部名称</translation>
    </message>
    <message>
        <source>Record date</source>
        <translation>记录日期</translation>
    </message>
    <message>
        <source>Export date</source>
        <translation>导出日期</translation>
    </message>
    <message>
        <source>Interpretion count</source>
        <translation>判读数量</translation>
    </message>
    <message>
        <source>Pipeline diameter</source>
        <translation>管径</translation>
    </message>
    <message>
        <source>Defect name</source>
        <translation>缺陷名称</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>等级</translation>
    </message>
    <message>
        <source>Defect property</source>
        <translation>缺陷性质</translation>
    </message>
    <message>
        <source>Defect position</source>
        <translation>缺陷位置</translation>
    </message>
    <message>
        <source>Defect length</source>
        <translation>缺陷长度</translation>
    </message>
    <message>
        <source>Defect description</source>
        <translation>缺陷描述</translation>
    </message>
    <message>
        <source>Defect score</source>
        <translation>缺陷分值</translation>
    </message>
    <message>
        <source>Interpretion remark</source>
        <translation>判读备注</translation>
    </message>
    <message>
        <source>Image name</source>
        <translation>图片名称</translation>
    </message>
    <message>
        <source>Inspection Date</source>
        <translation>检测日期</translation>
    </message>
    <message>
        <source>Interpretation date</source>
        <translation>判读日期</translation>
    </message>
    <message>
        <source>Wellhead latitude</source>
        <translation>井口纬度</translation>
    </message>
    <message>
        <source>Wellhead longitude</source>
        <translation>井口经度</translation>
    </message>
    <message>
        <source>Wellhead elevation</source>
        <translation>井口高程</translation>
    </message>
    <message>
        <source>No</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Well body material</source>
        <translation>井身材质</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>缺陷</translation>
    </message>
    <message>
        <source>Well lid material</source>
        <translation>井盖材质</translation>
    </message>
    <message>
        <source>Video No.</source>
        <translation>视频编号</translation>
    </message>
    <message>
        <source>Inspection direction</source>
        <translation>检测方向</translation>
    </message>
    <message>
        <source>Inspection remark</source>
        <translation>检测备注</translation>
    </message>
    <message>
        <source>Starting well</source>
        <translation>起始井</translation>
    </message>
    <message>
        <source>Ending well</source>
        <translation>终止井</translation>
    </message>
    <message>
        <source>Starting point</source>
        <translation>起点</translation>
    </message>
    <message>
        <source>Ending point</source>
        <translation>终点</translation>
    </message>
    <message>
        <source>Pipeline dia.
(mm)</source>
        <translation>管径
(mm)</translation>
    </message>
    <message>
        <source>Pipeline shape</source>
        <translation>管道形状</translation>
    </message>
    <message>
        <source>Interface form</source>
        <translation>接口形式</translation>
    </message>
    <message>
        <source>Pipeline length
(m)</source>
        <translation>管段长度
(m)</translation>
    </message>
    <message>
        <source>Inspection len.
(m)</source>
        <translation>检测长度
(m)</translation>
    </message>
    <message>
        <source>Laying date</source>
        <translation>敷设年代</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>人员编号</translation>
    </message>
    <message>
        <source>Operator name</source>
        <translation>人员姓名</translation>
    </message>
    <message>
        <source>Operator duties</source>
        <translation>人员职务</translation>
    </message>
    <message>
        <source>Equipment No.</source>
        <translation>设备编号</translation>
    </message>
    <message>
        <source>Equipment ID</source>
        <translation>设备识别号</translation>
    </message>
    <message>
        <source>Equipment type</source>
        <translation>设备型号</translation>
    </message>
    <message>
        <source>Equipment name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Equipment vendor</source>
        <translation>生产厂家</translation>
    </message>
    <message>
        <source>Parameter name</source>
        <translation>参数名称</translation>
    </message>
    <message>
        <source>Parameter value</source>
        <translation>参数值</translation>
    </message>
    <message>
        <source>Pipeline primary 
parameter
(E)</source>
        <translation>管道重要性
参数
(E)</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Avg S</source>
        <translation>平均值S</translation>
    </message>
    <message>
        <source>Maximum
Smax</source>
        <translation>最大值
Smax</translation>
    </message>
    <message>
        <source>Defect grade</source>
        <translation>缺陷等级</translation>
    </message>
    <message>
        <source>Defect density</source>
        <translation>缺陷密度</translation>
    </message>
    <message>
        <source>restoration
Index RI</source>
        <translation>修复指数
RI</translation>
    </message>
    <message>
        <source>evaluation in 
colligation condition</source>
        <translation>综合状况
评价</translation>
    </message>
    <message>
        <source>Avg Y</source>
        <translation>平均值Y</translation>
    </message>
    <message>
        <source>Maximum
Ymax</source>
        <translation>最大值
Ymax</translation>
    </message>
    <message>
        <source>Maintenance
index MI</source>
        <translation>养护指数
MI</translation>
    </message>
</context>
<context>
    <name>GenerateReportDlg</name>
    <message>
        <source>Generate report</source>
        <translation>生成报告</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;After adding hqv file , then you can press the button used to generate report&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>添加hqv文件后，点击生成报告即可</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>生成报告</translation>
    </message>
    <message>
        <source>%1 documents were selected and %2 test reports were generated according to the evaluation criteria</source>
        <translation>共选择了%1个文件，将按评估标准生成%2份检测报告</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>文件路径</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>检测人员</translation>
    </message>
    <message>
        <source>Inspection Date</source>
        <translation>检测日期</translation>
    </message>
    <message>
        <source>Inspection site</source>
        <translation>检测地点</translation>
    </message>
    <message>
        <source>Defect count</source>
        <translation>缺陷总数</translation>
    </message>
    <message>
        <source>Please to add HQV file firstly .</source>
        <translation>请先添加HQV文件</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>保存报告</translation>
    </message>
    <message>
        <source>Inspection report</source>
        <translation>检测报告</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>These files cannot be read and were left out:</source>
        <translation>以下文件无法读取，未加入报告：</translation>
    </message>
    <message>
        <source>These defect pictures could not be written and are missing from the report:</source>
        <translation>以下缺陷图片无法写出，报告中将缺少这些图片：</translation>
    </message>
    <message>
        <source>The report was not written: %1</source>
        <translation>报告未生成：%1</translation>
    </message>
    <message>
        <source>no report file was named.</source>
        <translation>未指定报告文件。</translation>
    </message>
    <message>
        <source>the report template cannot be opened.</source>
        <translation>无法打开报告模板。</translation>
    </message>
    <message>
        <source>it cannot be saved as %1.</source>
        <translation>无法保存为%1。</translation>
    </message>
    <message>
        <source>HQV (*.HQV *.hqv)</source>
        <translation>HQV (*.HQV *.hqv)</translation>
    </message>
    <message>
        <source>生成报告</source>
        <translation>生成报告</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>添加hqv文件后，点击生成报告即可</source>
        <translation>添加hqv文件后，点击生成报告即可</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>共选择了%1个文件，将按评估标准生成%2份检测报告</source>
        <translation>共选择了%1个文件，将按评估标准生成%2份检测报告</translation>
    </message>
    <message>
        <source>文件路径</source>
        <translation>文件路径</translation>
    </message>
    <message>
        <source>检测人员</source>
        <translation>检测人员</translation>
    </message>
    <message>
        <source>检测日期</source>
        <translation>检测日期</translation>
    </message>
    <message>
        <source>检测地点</source>
        <translation>检测地点</translation>
    </message>
    <message>
        <source>缺陷总数</source>
        <translation>缺陷总数</translation>
    </message>
    <message>
        <source>请先添加HQV文件</source>
        <translation>请先添加HQV文件</translation>
    </message>
    <message>
        <source>保存报告</source>
        <translation>保存报告</translation>
    </message>
    <message>
        <source>检测报告</source>
        <translation>检测报告</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>以下文件无法读取，未加入报告：</source>
        <translation>以下文件无法读取，未加入报告：</translation>
    </message>
    <message>
        <source>报告未生成：%1</source>
        <translation>报告未生成：%1</translation>
    </message>
    <message>
        <source>未指定报告文件。</source>
        <translation>未指定报告文件。</translation>
    </message>
    <message>
        <source>无法打开报告模板。</source>
        <translation>无法打开报告模板。</translation>
    </message>
    <message>
        <source>无法保存为%1。</source>
        <translation>无法保存为%1。</translation>
    </message>
    <message>
        <source>以下缺陷图片无法写出，报告中将缺少这些图片：</source>
        <translation>以下缺陷图片无法写出，报告中将缺少这些图片：</translation>
    </message>
    <message>
        <source>The report is being written, please wait ...</source>
        <translation>正在生成报告，请稍候……</translation>
    </message>
    <message>
        <source>正在生成报告，请稍候……</source>
        <translation>正在生成报告，请稍候……</translation>
    </message>
</context>
<context>
    <name>InspectionFileReading</name>
    <message>
        <source>and %1 more records refused</source>
        <translation>另有%1条记录被拒绝</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>topToolBar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>KVT-QX420</source>
        <translation>KVT-QX420</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>KVT-QX420 keeps the projects of the pipe inspection system: their imported inspection videos and defect records, the Word reports and the spreadsheets.</source>
        <translation>KVT-QX420 管理管道检测系统的工程：导入的检测视频和缺陷记录、Word 报告和电子表格。</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>After Switching language , the application will be restarted automatically, are you sure to switch language ?</source>
        <translation>切换语言后程序将自动重新启动，确定要切换语言吗？</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The user settings could not be saved to %1: %2</source>
        <translation>用户设置无法保存到 %1：%2</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MyTitleBar</name>
    <message>
        <source>Minimum</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>QAddElementWidget</name>
    <message>
        <source>Equipment name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Equipment type:</source>
        <translation>设备型号：</translation>
    </message>
    <message>
        <source>Manufacturing number:</source>
        <translation>出厂编号：</translation>
    </message>
    <message>
        <source>Authentication number:</source>
        <translation>认证编号：</translation>
    </message>
    <message>
        <source>manufacturer:</source>
        <translation>生产厂家：</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <source>Identification card :</source>
        <translation>身份证号：</translation>
    </message>
    <message>
        <source>Duties on a project :</source>
        <translation>项目职务：</translation>
    </message>
    <message>
        <source>Telephone number:</source>
        <translation>电话号码：</translation>
    </message>
    <message>
        <source>Kestrova</source>
        <translation>Kestrova</translation>
    </message>
</context>
<context>
    <name>QAddVedioThread</name>
    <message>
        <source>no inspection file to work on</source>
        <translation>没有可用的检测文件</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>its folder could not be made in the cache</source>
        <translation>无法在缓存中创建其文件夹</translation>
    </message>
    <message>
        <source>the video could not be copied into the cache: %1</source>
        <translation>视频无法复制到缓存：%1</translation>
    </message>
    <message>
        <source>the cache has %1 MB free, the video and its inspection file need %2 MB</source>
        <translation>缓存剩余 %1 MB，视频及其检测文件需要 %2 MB</translation>
    </message>
    <message>
        <source>its inspection file could not be copied into the cache: %1</source>
        <translation>其检测文件无法复制到缓存：%1</translation>
    </message>
    <message>
        <source>its inspection file cannot be read: %1</source>
        <translation>其检测文件无法读取：%1</translation>
    </message>
    <message>
        <source>its inspection file could not be written in the cache: %1</source>
        <translation>其检测文件无法写入缓存：%1</translation>
    </message>
    <message>
        <source>its row could not be stored in the project database</source>
        <translation>其记录无法存入工程数据库</translation>
    </message>
</context>
<context>
    <name>QDefectImgWidget</name>
    <message>
        <source>no picture</source>
        <translation>无图片</translation>
    </message>
</context>
<context>
    <name>QDlgAddElement</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Personnel information</source>
        <translation>人员信息</translation>
    </message>
    <message>
        <source>Equipment information</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>QDlgDataExport</name>
    <message>
        <source>Data export-KVT-QX420</source>
        <translation>数据导出-KVT-QX420</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Detect information</source>
        <translation>检测信息</translation>
    </message>
    <message>
        <source>Interpretation information</source>
        <translation>判读信息</translation>
    </message>
    <message>
        <source>Segmet information</source>
        <translation>管段信息</translation>
    </message>
    <message>
        <source>Detected video</source>
        <translation>检测视频</translation>
    </message>
    <message>
        <source>Detected image</source>
        <translation>检测图片</translation>
    </message>
    <message>
        <source>Segmet image</source>
        <translation>管段图片</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>工程名称</translation>
    </message>
    <message>
        <source>Road Name</source>
        <translation>道路名称</translation>
    </message>
    <message>
        <source>Pipeline type</source>
        <translation>管道类型</translation>
    </message>
    <message>
        <source>Pipeline No.</source>
        <translation>管段编号</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日期时间</translation>
    </message>
    <message>
        <source>Select content exported</source>
        <translation>选择导出内容</translation>
    </message>
    <message>
        <source>Set pigeonhole directory</source>
        <translation>设置归档目录</translation>
    </message>
    <message>
        <source>Rule of file named</source>
        <translation>文件命名规则</translation>
    </message>
    <message>
        <source>Road name\</source>
        <translation>道路名称\</translation>
    </message>
    <message>
        <source>Pipeline tpye\</source>
        <translation>管道类型\</translation>
    </message>
    <message>
        <source>Directory of video saved : project name\</source>
        <translation>视频保存目录：工程名称\</translation>
    </message>
    <message>
        <source>Video\</source>
        <translation>视频\</translation>
    </message>
    <message>
        <source>Directory of image saved : project name\</source>
        <translation>图片保存目录：工程名称\</translation>
    </message>
    <message>
        <source>Image\</source>
        <translation>图片\</translation>
    </message>
    <message>
        <source>Pipeline No</source>
        <translation>管段编号</translation>
    </message>
    <message>
        <source>random file name</source>
        <translation>随机文件名</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>_progressive number.png</source>
        <translation>_递增序号.png</translation>
    </message>
</context>
<context>
    <name>QDlgDetail</name>
    <message>
        <source>Defect details</source>
        <translation>缺陷详情</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source> exists </source>
        <translation>存在</translation>
    </message>
    <message>
        <source> . 
</source>
        <translation>。
</translation>
    </message>
    <message>
        <source> . </source>
        <translation>。</translation>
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
        <translation>提示</translation>
    </message>
    <message>
        <source>Not exported (%1):</source>
        <translation>未导出（%1）：</translation>
    </message>
</context>
<context>
    <name>QDlgPagingSetting</name>
    <message>
        <source>Paging settings</source>
        <translation>分页设置</translation>
    </message>
    <message>
        <source>One page</source>
        <translation>每页</translation>
    </message>
    <message>
        <source>lines , total * pages</source>
        <translation>行，共 * 页</translation>
    </message>
    <message>
        <source>Go to page</source>
        <translation>转到页</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>lines , %1 pages</source>
        <translation>行，共 %1 页</translation>
    </message>
</context>
<context>
    <name>QDlgSetLanguage</name>
    <message>
        <source>Language Settings</source>
        <translation>语言设置</translation>
    </message>
    <message>
        <source>language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Each language keeps its own projects: after a switch you see the projects made in that language.</source>
        <translation>每种语言各有自己的工程：切换后显示的是在该语言下建立的工程。</translation>
    </message>
</context>
<context>
    <name>QDlgSystemSettings</name>
    <message>
        <source>System settings</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Common settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Option settings</source>
        <translation>选项设置</translation>
    </message>
    <message>
        <source>Personal manager</source>
        <translation>人员管理</translation>
    </message>
    <message>
        <source>Equipment manager</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The system settings could not be saved to %1: %2</source>
        <translation>系统设置无法保存到 %1：%2</translation>
    </message>
</context>
<context>
    <name>QFileManager</name>
    <message>
        <source>the file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>a file of that name is already there</source>
        <translation>同名文件已存在</translation>
    </message>
</context>
<context>
    <name>QImgTableView</name>
    <message>
        <source>Add Person</source>
        <translation>添加人员</translation>
    </message>
    <message>
        <source>Add Equipment</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Job:</source>
        <translation>职务：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>型号：</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>编号：</translation>
    </message>
</context>
<context>
    <name>QMyTableView</name>
    <message>
        <source>Warn</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The date format must be &apos;YYYY-MM-DD&apos; ,please put in again  </source>
        <translation>日期格式必须为“YYYY-MM-DD”，请重新输入</translation>
    </message>
    <message>
        <source>The string could&apos;t be empty .</source>
        <translation>内容不能为空。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No or slight defects, structural condition is basically unaffected, but there is the possibility of potential deterioration</source>
        <translation>无或有轻微缺陷，结构状况基本不受影响，但具有潜在变坏的可能</translation>
    </message>
    <message>
        <source>Pipeline defects are significantly more than level 1, and there is a tendency of deterioration</source>
        <translation>管段缺陷明显超过一级，具有变坏的趋势</translation>
    </message>
    <message>
        <source>Pipeline defects are serious, and structural condition is affected.</source>
        <translation>管段缺陷严重，结构状况受到影响</translation>
    </message>
    <message>
        <source>There are major pipeline defects, serious damage or impending damage.</source>
        <translation>管段存在重大缺陷，损坏严重或即将导致破坏</translation>
    </message>
    <message>
        <source>The structural conditions are basically intact, no need to repair</source>
        <translation>结构条件基本完好，不修复</translation>
    </message>
    <message>
        <source>The structure will not be damaged in a short period of time, but there should be a plan to repair</source>
        <translation>结构在短期内不会发生破坏现象，但应做修复计划</translation>
    </message>
    <message>
        <source>The structure may be damaged in a short period of time, and it should be repaired as soon as possible</source>
        <translation>结构在短期内可能会发生破坏，应尽快修复</translation>
    </message>
    <message>
        <source>The structure has been damaged or is about to be damaged,  and it should be repaired immediately</source>
        <translation>结构已经发生或即将发生破坏，应立即修复</translation>
    </message>
    <message>
        <source>No or slight impact, the pipeline operation is basically unaffected</source>
        <translation>无或有轻微影响，管道运行基本不受影响</translation>
    </message>
    <message>
        <source>The flow in pipeline is to a certain extent blocked, but the operation is not affected much</source>
        <translation>管道过流有一定的受阻，运行受影响不大</translation>
    </message>
    <message>
        <source>The flow in pipeline is seriously blocked, the operation is significantly affected</source>
        <translation>管道过流受阻比较严重，运行受到明显影响</translation>
    </message>
    <message>
        <source>The flow in pipeline is very seriously blocked, soon or it has already caused the paralysis of operation</source>
        <translation>管道过流受阻很严重，即将或已经导致运行瘫痪</translation>
    </message>
    <message>
        <source>No obvious defects to be processed</source>
        <translation>没有明显需要处理的缺陷</translation>
    </message>
    <message>
        <source>No need for immediate processing, but should arrange a treatment plan</source>
        <translation>没有立即进行处理的必要，但宜安排处理计划</translation>
    </message>
    <message>
        <source>It should be handled as soon as possible after comprehensive consideration, which is based on the underlying data</source>
        <translation>根据基础数据进行全面的考虑，应尽快处理</translation>
    </message>
    <message>
        <source>The water delivery function is seriously affected and should be processed immediately</source>
        <translation>输水功能受到严重影响，应立即进行处理</translation>
    </message>
    <message>
        <source>Local defect</source>
        <translation>局部缺陷</translation>
    </message>
    <message>
        <source>Partial or whole defect</source>
        <translation>部分或整体缺陷</translation>
    </message>
    <message>
        <source>Whole defect</source>
        <translation>整体缺陷</translation>
    </message>
    <message>
        <source>heavy manhole covers (on road)</source>
        <translation>重型井盖（道路上）</translation>
    </message>
    <message>
        <source>Storm water inlet</source>
        <translation>雨水口</translation>
    </message>
    <message>
        <source>Inspection well</source>
        <translation>检查井</translation>
    </message>
    <message>
        <source>Continuous concealed well</source>
        <translation>连续暗井</translation>
    </message>
    <message>
        <source>Overflow well</source>
        <translation>溢流井</translation>
    </message>
    <message>
        <source>Drop well</source>
        <translation>跌水井</translation>
    </message>
    <message>
        <source>Trapped well</source>
        <translation>水封井</translation>
    </message>
    <message>
        <source>Flushing well</source>
        <translation>冲洗井</translation>
    </message>
    <message>
        <source>Silt well</source>
        <translation>沉泥井</translation>
    </message>
    <message>
        <source>Gate well</source>
        <translation>闸门井</translation>
    </message>
    <message>
        <source>Tide gate well</source>
        <translation>潮门井</translation>
    </message>
    <message>
        <source>Inverted siphon</source>
        <translation>倒虹管</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>rain grate lost</source>
        <translation>雨水箅丢失</translation>
    </message>
    <message>
        <source>rain grate breakage</source>
        <translation>雨水箅破损</translation>
    </message>
    <message>
        <source>rain outlet frame breakage</source>
        <translation>雨水口框破损</translation>
    </message>
    <message>
        <source>cover frame gap</source>
        <translation>盖框间隙</translation>
    </message>
    <message>
        <source>cover frame height difference</source>
        <translation>盖框高差</translation>
    </message>
    <message>
        <source>hole clogged</source>
        <translation>孔眼堵塞</translation>
    </message>
    <message>
        <source>rain frame protruding</source>
        <translation>雨水口框突出</translation>
    </message>
    <message>
        <source>smelly</source>
        <translation>异臭</translation>
    </message>
    <message>
        <source>road settlement or stagnant water</source>
        <translation>路面沉降或积水</translation>
    </message>
    <message>
        <source>manhole covers buried</source>
        <translation>井盖埋没</translation>
    </message>
    <message>
        <source>manhole covers lost</source>
        <translation>井盖丢失</translation>
    </message>
    <message>
        <source>manhole covers breakage</source>
        <translation>井盖破损</translation>
    </message>
    <message>
        <source>manhole frame breakage</source>
        <translation>井框破损</translation>
    </message>
    <message>
        <source>cover frame protruding or sunken</source>
        <translation>盖框突出或凹陷</translation>
    </message>
    <message>
        <source>beating and acoustic</source>
        <translation>跳动和声响</translation>
    </message>
    <message>
        <source>surrounding roadsides breakage or collapsed</source>
        <translation>周边路面破损或沉降</translation>
    </message>
    <message>
        <source>manhole covers marked wrongly</source>
        <translation>井盖标示错误</translation>
    </message>
    <message>
        <source>hinge or chain breakage</source>
        <translation>铰或链条损坏</translation>
    </message>
    <message>
        <source>crack or leakage</source>
        <translation>裂缝或渗漏</translation>
    </message>
    <message>
        <source>plaster flaking</source>
        <translation>抹面脱落</translation>
    </message>
    <message>
        <source>mud siltation or sundries</source>
        <translation>积泥或杂物</translation>
    </message>
    <message>
        <source>water flow blocked</source>
        <translation>水流不畅</translation>
    </message>
    <message>
        <source>illegal pipe connection</source>
        <translation>违章接管</translation>
    </message>
    <message>
        <source>well tilt</source>
        <translation>井体倾斜</translation>
    </message>
    <message>
        <source>connecting-pipe abnormal</source>
        <translation>连管异常</translation>
    </message>
    <message>
        <source>ant-falling net lost</source>
        <translation>防坠网丢失</translation>
    </message>
    <message>
        <source>chain or lock</source>
        <translation>链条或锁具</translation>
    </message>
    <message>
        <source>ladder loose, corroded or defective</source>
        <translation>爬梯松动、锈蚀或缺损</translation>
    </message>
    <message>
        <source>Wall dirt</source>
        <translation>井壁泥垢</translation>
    </message>
    <message>
        <source>Wall Cracks</source>
        <translation>井壁裂缝</translation>
    </message>
    <message>
        <source>Wall leakage</source>
        <translation>井壁渗漏</translation>
    </message>
    <message>
        <source>plaster fall off</source>
        <translation>抹面剥落</translation>
    </message>
    <message>
        <source>pipe orifice hole</source>
        <translation>管口孔洞</translation>
    </message>
    <message>
        <source>launder breakage</source>
        <translation>流槽破损</translation>
    </message>
    <message>
        <source>shaft bottom silt or sundries</source>
        <translation>井底积泥或杂物</translation>
    </message>
    <message>
        <source>water stream blocked</source>
        <translation>水流受阻</translation>
    </message>
    <message>
        <source>scum</source>
        <translation>浮渣</translation>
    </message>
    <message>
        <source>(PL) Rupture</source>
        <translation>(PL)破裂</translation>
    </message>
    <message>
        <source>(BX) Deformation</source>
        <translation>(BX)变形</translation>
    </message>
    <message>
        <source>(FS) Corrosion</source>
        <translation>(FS)腐蚀</translation>
    </message>
    <message>
        <source>(CK) Misplaced</source>
        <translation>(CK)错口</translation>
    </message>
    <message>
        <source>(QF) Undulation</source>
        <translation>(QF)起伏</translation>
    </message>
    <message>
        <source>(TJ)  Disjointed</source>
        <translation>(TJ)脱节</translation>
    </message>
    <message>
        <source>(TL) Interface material shedding</source>
        <translation>(TL)接口材料脱落</translation>
    </message>
    <message>
        <source>(AJ) Secret connection of branch pipe</source>
        <translation>(AJ)支管暗接</translation>
    </message>
    <message>
        <source>(CR) Foreign matter penetration</source>
        <translation>(CR)异物穿入</translation>
    </message>
    <message>
        <source>(SL) Leakage</source>
        <translation>(SL)渗漏</translation>
    </message>
    <message>
        <source>(CJ) Deposition</source>
        <translation>(CJ)沉积</translation>
    </message>
    <message>
        <source>(JG) Scaling</source>
        <translation>(JG)结垢</translation>
    </message>
    <message>
        <source>(ZW) Obstacle</source>
        <translation>(ZW)障碍物</translation>
    </message>
    <message>
        <source>(CQ) Residual wall, dam root</source>
        <translation>(CQ)残墙、坝根</translation>
    </message>
    <message>
        <source>(SG) Root</source>
        <translation>(SG)树根</translation>
    </message>
    <message>
        <source>(FZ) Scum</source>
        <translation>(FZ)浮渣</translation>
    </message>
    <message>
        <source>(ZC)Normal</source>
        <translation>(ZC)正常</translation>
    </message>
    <message>
        <source>Don&apos;t interpretatin</source>
        <translation>未判读</translation>
    </message>
    <message>
        <source>Structural defects</source>
        <translation>结构性缺陷</translation>
    </message>
    <message>
        <source>Functional defects</source>
        <translation>功能性缺陷</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>%1级</translation>
    </message>
    <message>
        <source>Vertical %1 meters, ring to %2%3</source>
        <translation>纵向%1米，环向%2%3</translation>
    </message>
    <message>
        <source>ReinforcedConcretePipe</source>
        <translation>GH钢筋混凝土管</translation>
    </message>
    <message>
        <source>Rainwater pipe</source>
        <translation>雨水管</translation>
    </message>
    <message>
        <source>Sewerage pipe</source>
        <translation>污水管</translation>
    </message>
    <message>
        <source>Combined Sewer</source>
        <translation>雨污合流管</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>BL Glass steel tube</source>
        <translation>BL玻璃钢管</translation>
    </message>
    <message>
        <source>GG Steel tube</source>
        <translation>GG钢管</translation>
    </message>
    <message>
        <source>GH Reinforced concrete pipe</source>
        <translation>GH钢筋混凝土管</translation>
    </message>
    <message>
        <source>HDPE Double-wall corrugated pipe</source>
        <translation>HDPE双壁波纹管</translation>
    </message>
    <message>
        <source>HN Concrete pipe</source>
        <translation>HN混凝土管</translation>
    </message>
    <message>
        <source>SL Plastic pipe</source>
        <translation>SL塑料管</translation>
    </message>
    <message>
        <source>SM Asbestos cement pipe</source>
        <translation>SM石棉水泥管</translation>
    </message>
    <message>
        <source>TC Ceramic tube</source>
        <translation>TC陶瓷管</translation>
    </message>
    <message>
        <source>TT Vitrified clay pipe</source>
        <translation>TT陶土管</translation>
    </message>
    <message>
        <source>ZS Masonry ditch</source>
        <translation>ZS砖石沟</translation>
    </message>
    <message>
        <source>ZT Cast-iron pipe</source>
        <translation>ZT铸铁管</translation>
    </message>
    <message>
        <source>Downcurrent</source>
        <translation>顺流</translation>
    </message>
    <message>
        <source>Countercurrent</source>
        <translation>逆流</translation>
    </message>
    <message>
        <source>CCTV Pipeline robot</source>
        <translation>CCTV管道机器人</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Unnormal path:</source>
        <translation>异常路径：</translation>
    </message>
    <message>
        <source>%1 sections/%2m</source>
        <translation>%1段/%2m</translation>
    </message>
    <message>
        <source>From </source>
        <translation>自</translation>
    </message>
    <message>
        <source> to </source>
        <translation>至</translation>
    </message>
    <message>
        <source>Routine test</source>
        <translation>常规检测</translation>
    </message>
    <message>
        <source>Totally %1 sections of pipelines are tested and evaluated this time</source>
        <translation>本次共检测并评估管道%1段</translation>
    </message>
    <message>
        <source>Totally %1 sections of pipelines are tested and  %2 sections evaluated this time</source>
        <translation>本次共检测管道%1段，评估%2段</translation>
    </message>
    <message>
        <source>%1 section</source>
        <translation>%1段</translation>
    </message>
    <message>
        <source>There is Level-%4 %5 deformation in the position of longitudinal %1m and circumferential %2%3</source>
        <translation>纵向%1m、环向%2%3处存在%4级%5</translation>
    </message>
    <message>
        <source>Totally %1 sections of pipelines are evaluated, and there are defects in %2 positions</source>
        <translation>共评估管道%1段，其中%2处存在缺陷</translation>
    </message>
    <message>
        <source>%1 section have structural defect </source>
        <translation>%1段存在结构性缺陷</translation>
    </message>
    <message>
        <source>%1 section functional defect </source>
        <translation>%1段存在功能性缺陷</translation>
    </message>
    <message>
        <source> then </source>
        <translation>；</translation>
    </message>
    <message>
        <source>%1 section exist structural and functional defects  at the same time</source>
        <translation>%1段同时存在结构性和功能性缺陷</translation>
    </message>
    <message>
        <source>,%1 section don&apos;t exist defect .</source>
        <translation>，%1段不存在缺陷。</translation>
    </message>
    <message>
        <source>%1 section functional defect</source>
        <translation>%1段存在功能性缺陷</translation>
    </message>
    <message>
        <source>The report template %1 is missing.</source>
        <translation>报告模板%1不存在。</translation>
    </message>
    <message>
        <source>ProjectNum</source>
        <translation>工程编号</translation>
    </message>
    <message>
        <source>ProjectName</source>
        <translation>工程名称</translation>
    </message>
    <message>
        <source>ProjectSite</source>
        <translation>工程地点</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>负责人</translation>
    </message>
    <message>
        <source>CommencementDate</source>
        <translation>开工日期</translation>
    </message>
    <message>
        <source>ReportnNumber</source>
        <translation>报告编号</translation>
    </message>
    <message>
        <source>ClientnUnits</source>
        <translation>委托单位</translation>
    </message>
    <message>
        <source>ConstructionUnits</source>
        <translation>建设单位</translation>
    </message>
    <message>
        <source>DesignnUnits</source>
        <translation>设计单位</translation>
    </message>
    <message>
        <source>BuildnUnits</source>
        <translation>施工单位</translation>
    </message>
    <message>
        <source>SupervisenUnits</source>
        <translation>监理单位</translation>
    </message>
    <message>
        <source>MeasureType</source>
        <translation>检测方式</translation>
    </message>
    <message>
        <source>MoveMethod</source>
        <translation>移动方式</translation>
    </message>
    <message>
        <source>SealMethod</source>
        <translation>封堵方式</translation>
    </message>
    <message>
        <source>DrainageMethod</source>
        <translation>排水方式</translation>
    </message>
    <message>
        <source>DesiltMethod</source>
        <translation>清疏方式</translation>
    </message>
    <message>
        <source>VedioNums</source>
        <translation>视频数量</translation>
    </message>
    <message>
        <source>PipeNums</source>
        <translation>管段数量</translation>
    </message>
    <message>
        <source>Mileages</source>
        <translation>检测里程</translation>
    </message>
    <message>
        <source>StandardInterpretationNums</source>
        <translation>标准判读数</translation>
    </message>
    <message>
        <source>InterpretationNums</source>
        <translation>判读数</translation>
    </message>
    <message>
        <source>HashCode</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>RoadName</source>
        <translation>道路名称</translation>
    </message>
    <message>
        <source>PipeNum</source>
        <translation>管段编号</translation>
    </message>
    <message>
        <source>PipeType</source>
        <translation>管道类型</translation>
    </message>
    <message>
        <source>PipeMeterial</source>
        <translation>管道材质</translation>
    </message>
    <message>
        <source>VedioFileName</source>
        <translation>视频文件</translation>
    </message>
    <message>
        <source>RecordDate</source>
        <translation>录制日期</translation>
    </message>
    <message>
        <source>ImportDate</source>
        <translation>导入日期</translation>
    </message>
    <message>
        <source>DefectNums</source>
        <translation>缺陷数量</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>经度</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>纬度</translation>
    </message>
    <message>
        <source>ProHashCode</source>
        <translation>工程编码</translation>
    </message>
    <message>
        <source>PipeSectionLen</source>
        <translation>管段长度</translation>
    </message>
    <message>
        <source>PipeBranchDepth</source>
        <translation>支管埋深</translation>
    </message>
    <message>
        <source>PipeSectionDiameter</source>
        <translation>管径</translation>
    </message>
    <message>
        <source>PipeDiameter</source>
        <translation>管径</translation>
    </message>
    <message>
        <source>DefectName</source>
        <translation>缺陷名称</translation>
    </message>
    <message>
        <source>DefectLevel</source>
        <translation>缺陷等级</translation>
    </message>
    <message>
        <source>DefectType</source>
        <translation>缺陷类型</translation>
    </message>
    <message>
        <source>DefectPosion</source>
        <translation>缺陷位置</translation>
    </message>
    <message>
        <source>TestDate</source>
        <translation>检测日期</translation>
    </message>
    <message>
        <source>InterpretaionDate</source>
        <translation>判读日期</translation>
    </message>
    <message>
        <source>VedioHashCode</source>
        <translation>视频编码</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>ImagePath</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>TimeIndex</source>
        <translation>时间索引</translation>
    </message>
    <message>
        <source>DefectLength</source>
        <translation>缺陷长度</translation>
    </message>
    <message>
        <source>Crack when one or more of the following circumstances exist:
1) The fine crack can be seen in the pipe wall;
2) A small amount of sediment emerges from the crack in the pipe wall
3) Slight peeling.</source>
        <translation>裂痕——当下列一个或多个情况存在时：
1）在管壁上可见细裂痕；
2）在管壁上由细裂缝处冒出少量沉积物；
3）轻度剥落</translation>
    </message>
    <message>
        <source>Gap a significant gap is formed at the rupture, but the shape of the pipe is unaffected and the rupture does not fall off.</source>
        <translation>裂口——破裂处已形成明显间隙，但管道的形状未受影响且破裂无脱落</translation>
    </message>
    <message>
        <source>Breakage the circumferential coverage of debris left or broken at the wall of pipe is not more than the arc length of 60 degree. </source>
        <translation>破碎——管壁破裂或脱落处所剩碎片的环向覆盖范围不大于弧长60°</translation>
    </message>
    <message>
        <source>Collapse when one or more of the following circumstances exist:
1) The circumferential coverage on the edge of crack, gap or breakage
of pipe material is not more than the arc length of 60 degree.
2) The circumferential extent of the wall material falling off
is more than the arc length of 60 degree.</source>
        <translation>坍塌——当下列一个或多个情况存在时：
1）管道材料裂痕、裂口或破碎处边缘环向覆盖范围大于弧长60°；
2）管壁材料发生脱落的环向范围大于弧长60°</translation>
    </message>
    <message>
        <source>The deformation is not more than 5% of the pipe diameter.</source>
        <translation>变形不大于管道直径的5%</translation>
    </message>
    <message>
        <source>The deformation is 5%~15% of the pipe diameter.</source>
        <translation>变形为管道直径的5%～15%</translation>
    </message>
    <message>
        <source>The deformation is 15%~25% of the pipe diameter.</source>
        <translation>变形为管道直径的15%～25%</translation>
    </message>
    <message>
        <source>The deformation is more than 25% of the pipe diameter.</source>
        <translation>变形大于管道直径的25%</translation>
    </message>
    <message>
        <source>Slight corrosion slight surface peeling, uneven surface on the pipe wall </source>
        <translation>轻度腐蚀——表面轻微剥落，管壁出现凹凸面</translation>
    </message>
    <message>
        <source>Medium corrosion surface flaking reveals coarse aggregate or steel bar.</source>
        <translation>中度腐蚀——表面剥落显露粗骨料或钢筋</translation>
    </message>
    <message>
        <source>Heavy corrosion coarse aggregate or steel bars are fully exposed.</source>
        <translation>重度腐蚀——粗骨料或钢筋完全显露</translation>
    </message>
    <message>
        <source>Slight misplaced the deviation between two connected 
nozzles is not greater than 1/2 of the thickness of pipe wall. </source>
        <translation>轻度错口——相接的两个管口偏差不大于管壁厚度的1/2</translation>
    </message>
    <message>
        <source>Medium misplaced the deviation between two connected 
nozzles is 1/2~1 time of the thickness of pipe wall.</source>
        <translation>中度错口——相接的两个管口偏差为管壁厚度的1/2～1之间</translation>
    </message>
    <message>
        <source>Heavy misplaced the deviation between two connected 
nozzles is 1~2 times of the thickness of pipe wall.</source>
        <translation>重度错口——相接的两个管口偏差为管壁厚度的1～2倍之间</translation>
    </message>
    <message>
        <source>Serious misplaced the deviation between two connected 
nozzles is more than twice the thickness of pipe wall</source>
        <translation>严重错口——相接的两个管口偏差为管壁厚度的2倍以上</translation>
    </message>
    <message>
        <source>Undulation height / pipe diameter less than or equal 20%. </source>
        <translation>起伏高/管径≤20%</translation>
    </message>
    <message>
        <source>20%&lt;Undulation height / pipe diameter less than or equal35%.</source>
        <translation>20%＜起伏高/管径≤35%</translation>
    </message>
    <message>
        <source>35%&lt;Undulation height / pipe diameter less than or equal50%.</source>
        <translation>35%＜起伏高/管径≤50%</translation>
    </message>
    <message>
        <source>Undulation height / pipe diameter &gt; 50%.</source>
        <translation>起伏高/管径＞50%</translation>
    </message>
    <message>
        <source>Slight disjointed a small amount of soil is squeezed on the end of pipe. </source>
        <translation>轻度脱节——管道端部有少量泥土挤入</translation>
    </message>
    <message>
        <source>Medium disjointed the disjointing distance is not more than 2cm. </source>
        <translation>中度脱节——脱节距离不大于20mm</translation>
    </message>
    <message>
        <source>Heavy disjointed the disjointing distance is within 2cm ~5cm</source>
        <translation>重度脱节——脱节距离为20mm～50mm</translation>
    </message>
    <message>
        <source>Serious disjointed the disjointing distance is more than 5cm.</source>
        <translation>严重脱节——脱节距离为50mm以上</translation>
    </message>
    <message>
        <source>The interface material is visible in the upper 
part of the horizontal centerline of the pipe</source>
        <translation>接口材料在管道内水平方向中心线上部可见</translation>
    </message>
    <message>
        <source>The interface material is visible in the lower 
part of the horizontal centerline of the pipe</source>
        <translation>接口材料在管道内水平方向中心线下部可见</translation>
    </message>
    <message>
        <source>The length of the branch pipe entering the main pipe is not 
more than 10% of the diameter of the main pipe.  </source>
        <translation>支管进入主管内的长度不大于主管直径10%</translation>
    </message>
    <message>
        <source>The length of the branch pipe entering the main pipe is 
10%~20% of the diameter of the main pipe.</source>
        <translation>支管进入主管内的长度在主管直径10%～20%之间</translation>
    </message>
    <message>
        <source>The length of the branch pipe entering the main pipe is 
greater than 20% of the diameter of the main pipe.</source>
        <translation>支管进入主管内的长度大于主管直径20%</translation>
    </message>
    <message>
        <source>The foreign matter is in the pipeline and the area of 
the occupied water cross section is not more than 10%. </source>
        <translation>异物在管道内且占用过水断面面积不大于10%</translation>
    </message>
    <message>
        <source>The foreign matter is in the pipeline and the area of 
the occupied water cross section is 10%~30%.</source>
        <translation>异物在管道内且占用过水断面面积为10%～30%</translation>
    </message>
    <message>
        <source>The foreign matter is in the pipeline and the area of 
the occupied water cross section is greater than 30%.</source>
        <translation>异物在管道内且占用过水断面面积大于30%</translation>
    </message>
    <message>
        <source>Drip water continues to drip from the defect point 
and flows along the pipe wall.</source>
        <translation>滴漏——水持续从缺陷点滴出，沿管壁流动</translation>
    </message>
    <message>
        <source>Line leakage-water continues to flow out of the defect
point and out of the pipe wall. </source>
        <translation>线漏——水持续从缺陷点流出，并脱离管壁流动</translation>
    </message>
    <message>
        <source>Gushing water rushes from the defect point, the area 
of the water leakage surface is not more than 1/3 of the pipeline</source>
        <translation>涌漏——水从缺陷点涌出，涌漏水面的面积不大于管道断面的1/3</translation>
    </message>
    <message>
        <source>Leakage the water rushes or ejects from the defect point,
and the area of the leaking water surface is larger than 1/3 of the pipeline. </source>
        <translation>喷漏——水从缺陷点大量涌出或喷出，涌漏水面的面积大于管道断面的1/3</translation>
    </message>
    <message>
        <source>The thickness of the sediment is 20%~30% of the diameter of the pipe.</source>
        <translation>沉积物厚度为管径的20%～30%</translation>
    </message>
    <message>
        <source>The thickness of the sediment is 30%~40% of the diameter of the pipe.</source>
        <translation>沉积物厚度为管径的30%～40%</translation>
    </message>
    <message>
        <source>The thickness of the sediment is 40%~50% of the diameter of the pipe.</source>
        <translation>沉积物厚度为管径的40%～50%</translation>
    </message>
    <message>
        <source>The thickness of the sediment is more than 50% of the diameter of the pipe.</source>
        <translation>沉积物厚度大于管径的50%</translation>
    </message>
    <message>
        <source>The cross section loss caused by hard scaling is not more than 15%;
The cross section loss caused by soft scaling is 15%~25%.</source>
        <translation>硬质结垢造成的过水断面损失不大于15%；
软质结垢造成的过水断面损失在15%～25%之间</translation>
    </message>
    <message>
        <source>The cross section loss caused by hard scaling is 15%~25%.
The cross section loss caused by soft scaling is 25%~50%.</source>
        <translation>硬质结垢造成的过水断面损失在15%～25%之间；
软质结垢造成的过水断面损失在25%～50%之间</translation>
    </message>
    <message>
        <source>The cross section loss caused by hard scaling is 25%~50%.
The cross section loss caused by soft scaling is 50%~80%.</source>
        <translation>硬质结垢造成的过水断面损失在25%～50%之间；
软质结垢造成的过水断面损失在50%～80%之间</translation>
    </message>
    <message>
        <source>The cross section loss caused by hard scaling is more than 50%;
The cross section loss caused by soft scaling is more than 80%.</source>
        <translation>硬质结垢造成的过水断面损失大于50%；
软质结垢造成的过水断面损失大于80%</translation>
    </message>
    <message>
        <source>The cross section loss is not more than 15%. </source>
        <translation>过水断面损失不大于15%</translation>
    </message>
    <message>
        <source>The cross section loss is 15%~25%.</source>
        <translation>过水断面损失在15%～25%之间</translation>
    </message>
    <message>
        <source>The cross section loss is 25%~50%.</source>
        <translation>过水断面损失在25%～50%之间</translation>
    </message>
    <message>
        <source>The cross section loss is more than 50%. </source>
        <translation>过水断面损失大于50%</translation>
    </message>
    <message>
        <source>The cross section loss is more than 50%.</source>
        <translation>过水断面损失大于50%</translation>
    </message>
    <message>
        <source>Sporadic floating objects, floating objects occupy no more than 30% 
of the water surface area</source>
        <translation>零星的漂浮物，漂浮物占水面面积不大于30%</translation>
    </message>
    <message>
        <source>More floating objects, floating objects account for 30% to 60% 
of the water surface area</source>
        <translation>较多的漂浮物，漂浮物占水面面积为30%～60%</translation>
    </message>
    <message>
        <source>A large number of floating objects, floating objects occupy more 
than 60% of the wate</source>
        <translation>大量的漂浮物，漂浮物占水面面积大于60%</translation>
    </message>
    <message>
        <source>level%1:</source>
        <translation>%1级：</translation>
    </message>
    <message>
        <source>Vertical %1~%2 meters, ring to %3%4</source>
        <translation>纵向%1~%2米，环向%3%4</translation>
    </message>
    <message>
        <source>Vertical meters, ring to </source>
        <translation>纵向米，环向</translation>
    </message>
    <message>
        <source>Interpretation information</source>
        <translation>判读信息</translation>
    </message>
    <message>
        <source>Detected and evaluated information</source>
        <translation>检测评估信息</translation>
    </message>
    <message>
        <source>An illegal directory exists .</source>
        <translation>存在非法目录。</translation>
    </message>
    <message>
        <source>level</source>
        <translation>级</translation>
    </message>
    <message>
        <source>无或有轻微缺陷，结构状况基本不受影响，但具有潜在变坏的可能</source>
        <translation>无或有轻微缺陷，结构状况基本不受影响，但具有潜在变坏的可能</translation>
    </message>
    <message>
        <source>管段缺陷明显超过一级，具有变坏的趋势</source>
        <translation>管段缺陷明显超过一级，具有变坏的趋势</translation>
    </message>
    <message>
        <source>管段缺陷严重，结构状况受到影响</source>
        <translation>管段缺陷严重，结构状况受到影响</translation>
    </message>
    <message>
        <source>管段存在重大缺陷，损坏严重或即将导致破坏</source>
        <translation>管段存在重大缺陷，损坏严重或即将导致破坏</translation>
    </message>
    <message>
        <source>结构条件基本完好，不修复</source>
        <translation>结构条件基本完好，不修复</translation>
    </message>
    <message>
        <source>结构在短期内不会发生破坏现象，但应做修复计划</source>
        <translation>结构在短期内不会发生破坏现象，但应做修复计划</translation>
    </message>
    <message>
        <source>结构在短期内可能会发生破坏，应尽快修复</source>
        <translation>结构在短期内可能会发生破坏，应尽快修复</translation>
    </message>
    <message>
        <source>结构已经发生或即将发生破坏，应立即修复</source>
        <translation>结构已经发生或即将发生破坏，应立即修复</translation>
    </message>
    <message>
        <source>无或有轻微影响，管道运行基本不受影响</source>
        <translation>无或有轻微影响，管道运行基本不受影响</translation>
    </message>
    <message>
        <source>管道过流有一定的受阻，运行受影响不大</source>
        <translation>管道过流有一定的受阻，运行受影响不大</translation>
    </message>
    <message>
        <source>管道过流受阻比较严重，运行受到明显影响</source>
        <translation>管道过流受阻比较严重，运行受到明显影响</translation>
    </message>
    <message>
        <source>管道过流受阻很严重，即将或已经导致运行瘫痪</source>
        <translation>管道过流受阻很严重，即将或已经导致运行瘫痪</translation>
    </message>
    <message>
        <source>没有明显需要处理的缺陷</source>
        <translation>没有明显需要处理的缺陷</translation>
    </message>
    <message>
        <source>没有立即进行处理的必要，但宜安排处理计划</source>
        <translation>没有立即进行处理的必要，但宜安排处理计划</translation>
    </message>
    <message>
        <source>根据基础数据进行全面的考虑，应尽快处理</source>
        <translation>根据基础数据进行全面的考虑，应尽快处理</translation>
    </message>
    <message>
        <source>输水功能受到严重影响，应立即进行处理</source>
        <translation>输水功能受到严重影响，应立即进行处理</translation>
    </message>
    <message>
        <source>局部缺陷</source>
        <translation>局部缺陷</translation>
    </message>
    <message>
        <source>部分或整体缺陷</source>
        <translation>部分或整体缺陷</translation>
    </message>
    <message>
        <source>整体缺陷</source>
        <translation>整体缺陷</translation>
    </message>
    <message>
        <source>（PL）破裂</source>
        <translation>（PL）破裂</translation>
    </message>
    <message>
        <source>破裂：管道的外部压力超过自身的承受力致使管子发生破裂。其形式有纵向、环向和复合3种。</source>
        <translation>破裂：管道的外部压力超过自身的承受力致使管子发生破裂。其形式有纵向、环向和复合3种。</translation>
    </message>
    <message>
        <source>在管壁上由细裂缝处冒出少量沉积物</source>
        <translation>在管壁上由细裂缝处冒出少量沉积物</translation>
    </message>
    <message>
        <source>破裂处形成明显间隙，但管道的形状未受影响且破裂无脱落</source>
        <translation>破裂处形成明显间隙，但管道的形状未受影响且破裂无脱落</translation>
    </message>
    <message>
        <source>管壁破裂或脱落处所剩碎片的环向覆盖范围不大于弧长60 º</source>
        <translation>管壁破裂或脱落处所剩碎片的环向覆盖范围不大于弧长60 º</translation>
    </message>
    <message>
        <source>管壁材料发生脱落的环向范围大于弧长60º</source>
        <translation>管壁材料发生脱落的环向范围大于弧长60º</translation>
    </message>
    <message>
        <source>（BX）变形</source>
        <translation>（BX）变形</translation>
    </message>
    <message>
        <source>变形：管道受外力挤压造成形状变异。</source>
        <translation>变形：管道受外力挤压造成形状变异。</translation>
    </message>
    <message>
        <source>变形不大于管道直径的5％ </source>
        <translation>变形不大于管道直径的5％ </translation>
    </message>
    <message>
        <source>变形为管道直径的5%~15% </source>
        <translation>变形为管道直径的5%~15% </translation>
    </message>
    <message>
        <source>变形为管道直径的15%~25%</source>
        <translation>变形为管道直径的15%~25%</translation>
    </message>
    <message>
        <source>变形大于管道直径的25％</source>
        <translation>变形大于管道直径的25％</translation>
    </message>
    <message>
        <source>（FS）腐蚀</source>
        <translation>（FS）腐蚀</translation>
    </message>
    <message>
        <source>腐蚀：管道内壁受侵蚀而流失或剥落，出现麻面或露出钢筋。</source>
        <translation>腐蚀：管道内壁受侵蚀而流失或剥落，出现麻面或露出钢筋。</translation>
    </message>
    <message>
        <source>轻度腐蚀—表面轻微剥落，管壁出现凹凸面</source>
        <translation>轻度腐蚀—表面轻微剥落，管壁出现凹凸面</translation>
    </message>
    <message>
        <source>中度腐蚀—表面剥落显露粗骨料或钢筋</source>
        <translation>中度腐蚀—表面剥落显露粗骨料或钢筋</translation>
    </message>
    <message>
        <source>重度腐蚀—粗骨料或钢筋完全显露</source>
        <translation>重度腐蚀—粗骨料或钢筋完全显露</translation>
    </message>
    <message>
        <source>（CK）错口</source>
        <translation>（CK）错口</translation>
    </message>
    <message>
        <source>错口：同一接口的两个管口产生横向偏差，未处于管道的正确位置。</source>
        <translation>错口：同一接口的两个管口产生横向偏差，未处于管道的正确位置。</translation>
    </message>
    <message>
        <source>轻度错口</source>
        <translation>轻度错口</translation>
    </message>
    <message>
        <source>中度错口</source>
        <translation>中度错口</translation>
    </message>
    <message>
        <source>重度错口</source>
        <translation>重度错口</translation>
    </message>
    <message>
        <source>严重错口</source>
        <translation>严重错口</translation>
    </message>
    <message>
        <source>（QF）起伏</source>
        <translation>（QF）起伏</translation>
    </message>
    <message>
        <source>起伏：接口位置偏移，管道竖向位置发生变化，在低处形成洼水。</source>
        <translation>起伏：接口位置偏移，管道竖向位置发生变化，在低处形成洼水。</translation>
    </message>
    <message>
        <source>起伏高/管径≤20% </source>
        <translation>起伏高/管径≤20% </translation>
    </message>
    <message>
        <source>20%&lt;起伏高/管径≤35%</source>
        <translation>20%&lt;起伏高/管径≤35%</translation>
    </message>
    <message>
        <source>35%&lt;起伏高/管径≤50%</source>
        <translation>35%&lt;起伏高/管径≤50%</translation>
    </message>
    <message>
        <source>起伏高/管径&gt;50%</source>
        <translation>起伏高/管径&gt;50%</translation>
    </message>
    <message>
        <source>（TJ）脱节</source>
        <translation>（TJ）脱节</translation>
    </message>
    <message>
        <source>脱节：两根管道的端部未充分接合或接口脱离。</source>
        <translation>脱节：两根管道的端部未充分接合或接口脱离。</translation>
    </message>
    <message>
        <source>轻度脱节—管道端部有少量泥土挤入</source>
        <translation>轻度脱节—管道端部有少量泥土挤入</translation>
    </message>
    <message>
        <source>中度脱节—脱节距离不大于20mm</source>
        <translation>中度脱节—脱节距离不大于20mm</translation>
    </message>
    <message>
        <source>重度脱节—脱节距离为20mm~50mm</source>
        <translation>重度脱节—脱节距离为20mm~50mm</translation>
    </message>
    <message>
        <source>严重脱节—脱节距离为50mm以上</source>
        <translation>严重脱节—脱节距离为50mm以上</translation>
    </message>
    <message>
        <source>（TL）接口材料脱落</source>
        <translation>（TL）接口材料脱落</translation>
    </message>
    <message>
        <source>接口材料脱落：橡胶圈、沥青、水泥等类似的接口材料进入管道。</source>
        <translation>接口材料脱落：橡胶圈、沥青、水泥等类似的接口材料进入管道。</translation>
    </message>
    <message>
        <source>接口材料在管道内水平方向中心线上部可见</source>
        <translation>接口材料在管道内水平方向中心线上部可见</translation>
    </message>
    <message>
        <source>接口材料在管道内水平方向中心线下部可见</source>
        <translation>接口材料在管道内水平方向中心线下部可见</translation>
    </message>
    <message>
        <source>（AJ）支管暗接</source>
        <translation>（AJ）支管暗接</translation>
    </message>
    <message>
        <source>支管暗接：支管未通过检查井直接侧向接入主管。</source>
        <translation>支管暗接：支管未通过检查井直接侧向接入主管。</translation>
    </message>
    <message>
        <source>支管进入主管内的长度不大于主管直径10% </source>
        <translation>支管进入主管内的长度不大于主管直径10% </translation>
    </message>
    <message>
        <source>支管进入主管内的长度在主管直径10％~20%</source>
        <translation>支管进入主管内的长度在主管直径10％~20%</translation>
    </message>
    <message>
        <source>支管进入主管内的长度大于主管直径20%</source>
        <translation>支管进入主管内的长度大于主管直径20%</translation>
    </message>
    <message>
        <source>（CR）异物穿入</source>
        <translation>（CR）异物穿入</translation>
    </message>
    <message>
        <source>异物穿入：非管道系统附属设施的物体穿透管壁进入管内。</source>
        <translation>异物穿入：非管道系统附属设施的物体穿透管壁进入管内。</translation>
    </message>
    <message>
        <source>异物在管道内且占用过水断面面积不大于10%</source>
        <translation>异物在管道内且占用过水断面面积不大于10%</translation>
    </message>
    <message>
        <source>异物在管道内且占用过水断面面积为10％~30%</source>
        <translation>异物在管道内且占用过水断面面积为10％~30%</translation>
    </message>
    <message>
        <source>异物在管道内且占用过水断面面积大于30％</source>
        <translation>异物在管道内且占用过水断面面积大于30％</translation>
    </message>
    <message>
        <source>（SL）渗漏</source>
        <translation>（SL）渗漏</translation>
    </message>
    <message>
        <source>渗漏：管外的水流入管道。</source>
        <translation>渗漏：管外的水流入管道。</translation>
    </message>
    <message>
        <source>滴漏—水持续从缺陷点滴出，沿管壁流动</source>
        <translation>滴漏—水持续从缺陷点滴出，沿管壁流动</translation>
    </message>
    <message>
        <source>线漏—水持续从缺陷点流出，并脱离管壁流动</source>
        <translation>线漏—水持续从缺陷点流出，并脱离管壁流动</translation>
    </message>
    <message>
        <source>涌漏—水从缺陷点涌出，涌漏水面的面积不大于管道断面的1/3</source>
        <translation>涌漏—水从缺陷点涌出，涌漏水面的面积不大于管道断面的1/3</translation>
    </message>
    <message>
        <source>喷漏—水从缺陷点大量涌出或喷出，涌漏水面的面积大于管道断面的1/3</source>
        <translation>喷漏—水从缺陷点大量涌出或喷出，涌漏水面的面积大于管道断面的1/3</translation>
    </message>
    <message>
        <source>（CJ）沉积</source>
        <translation>（CJ）沉积</translation>
    </message>
    <message>
        <source>沉积：杂质在管道底部沉淀淤积。</source>
        <translation>沉积：杂质在管道底部沉淀淤积。</translation>
    </message>
    <message>
        <source>沉积物厚度为管径的20%~30%</source>
        <translation>沉积物厚度为管径的20%~30%</translation>
    </message>
    <message>
        <source>沉积物厚度在管径的30%~40%</source>
        <translation>沉积物厚度在管径的30%~40%</translation>
    </message>
    <message>
        <source>沉积物厚度在管径的40%~50%</source>
        <translation>沉积物厚度在管径的40%~50%</translation>
    </message>
    <message>
        <source>沉积物厚度大于管径的50% </source>
        <translation>沉积物厚度大于管径的50% </translation>
    </message>
    <message>
        <source>（JG）结垢</source>
        <translation>（JG）结垢</translation>
    </message>
    <message>
        <source>结垢：管道内壁上的附着物。</source>
        <translation>结垢：管道内壁上的附着物。</translation>
    </message>
    <message>
        <source>硬质结垢造成的过水断面损失不大于15％</source>
        <translation>硬质结垢造成的过水断面损失不大于15％</translation>
    </message>
    <message>
        <source>硬质结垢造成的过水断面损失在15％~25％</source>
        <translation>硬质结垢造成的过水断面损失在15％~25％</translation>
    </message>
    <message>
        <source>硬质结垢造成的过水断面损失在25％~50%</source>
        <translation>硬质结垢造成的过水断面损失在25％~50%</translation>
    </message>
    <message>
        <source>硬质结垢造成的过水断面损失大于50%</source>
        <translation>硬质结垢造成的过水断面损失大于50%</translation>
    </message>
    <message>
        <source>（ZW）障碍物</source>
        <translation>（ZW）障碍物</translation>
    </message>
    <message>
        <source>障碍物：管道内影响过流的阻挡物。</source>
        <translation>障碍物：管道内影响过流的阻挡物。</translation>
    </message>
    <message>
        <source>过水断面损失不大于15%</source>
        <translation>过水断面损失不大于15%</translation>
    </message>
    <message>
        <source>过水断面损失在15%~25%</source>
        <translation>过水断面损失在15%~25%</translation>
    </message>
    <message>
        <source>过水断面损失在25%~50%</source>
        <translation>过水断面损失在25%~50%</translation>
    </message>
    <message>
        <source>过水断面损失大于50%</source>
        <translation>过水断面损失大于50%</translation>
    </message>
    <message>
        <source>（CQ）残墙、坝根</source>
        <translation>（CQ）残墙、坝根</translation>
    </message>
    <message>
        <source>残墙、坝根：管道闭水试验时砌筑的临时砖墙封堵，试验后未拆除或拆除不彻底的遗留物。</source>
        <translation>残墙、坝根：管道闭水试验时砌筑的临时砖墙封堵，试验后未拆除或拆除不彻底的遗留物。</translation>
    </message>
    <message>
        <source>过水断面损失为在15%~25%之间</source>
        <translation>过水断面损失为在15%~25%之间</translation>
    </message>
    <message>
        <source>过水断面损失在25%~50%之间</source>
        <translation>过水断面损失在25%~50%之间</translation>
    </message>
    <message>
        <source>（SG）树根</source>
        <translation>（SG）树根</translation>
    </message>
    <message>
        <source>树根：单根树根或是树根群自然生长进入管道。</source>
        <translation>树根：单根树根或是树根群自然生长进入管道。</translation>
    </message>
    <message>
        <source>（FZ）浮渣</source>
        <translation>（FZ）浮渣</translation>
    </message>
    <message>
        <source>浮渣：管道内水面上的漂浮物（该缺陷需记入检测记录表，不参与计算）。</source>
        <translation>浮渣：管道内水面上的漂浮物（该缺陷需记入检测记录表，不参与计算）。</translation>
    </message>
    <message>
        <source>零星的漂浮物，漂浮物占水面面积不大于30%</source>
        <translation>零星的漂浮物，漂浮物占水面面积不大于30%</translation>
    </message>
    <message>
        <source>较多的漂浮物，漂浮物占水面面积为30%~60%</source>
        <translation>较多的漂浮物，漂浮物占水面面积为30%~60%</translation>
    </message>
    <message>
        <source>大量的漂浮物，漂浮物占水面面积大于60%</source>
        <translation>大量的漂浮物，漂浮物占水面面积大于60%</translation>
    </message>
    <message>
        <source>GH钢筋混凝土管</source>
        <translation>GH钢筋混凝土管</translation>
    </message>
    <message>
        <source>BL玻璃钢管</source>
        <translation>BL玻璃钢管</translation>
    </message>
    <message>
        <source>GG钢管</source>
        <translation>GG钢管</translation>
    </message>
    <message>
        <source>HDPE双壁波纹管</source>
        <translation>HDPE双壁波纹管</translation>
    </message>
    <message>
        <source>HN混凝土管</source>
        <translation>HN混凝土管</translation>
    </message>
    <message>
        <source>SL塑料管</source>
        <translation>SL塑料管</translation>
    </message>
    <message>
        <source>SM石棉水泥管</source>
        <translation>SM石棉水泥管</translation>
    </message>
    <message>
        <source>TC陶瓷管</source>
        <translation>TC陶瓷管</translation>
    </message>
    <message>
        <source>TT陶土管</source>
        <translation>TT陶土管</translation>
    </message>
    <message>
        <source>ZS砖石沟</source>
        <translation>ZS砖石沟</translation>
    </message>
    <message>
        <source>ZT铸铁管</source>
        <translation>ZT铸铁管</translation>
    </message>
    <message>
        <source>钢塑料复合管</source>
        <translation>钢塑料复合管</translation>
    </message>
    <message>
        <source>砂管</source>
        <translation>砂管</translation>
    </message>
    <message>
        <source>YS雨水管道</source>
        <translation>YS雨水管道</translation>
    </message>
    <message>
        <source>WS污水管道</source>
        <translation>WS污水管道</translation>
    </message>
    <message>
        <source>HS雨污合流管道</source>
        <translation>HS雨污合流管道</translation>
    </message>
    <message>
        <source>逆流</source>
        <translation>逆流</translation>
    </message>
    <message>
        <source>顺流</source>
        <translation>顺流</translation>
    </message>
    <message>
        <source>Central business district and the area where there is Class-A civil building engineering nearby(K=10)</source>
        <translation>中心商业区及附近有甲类民用建筑工程的区域(K=10)</translation>
    </message>
    <message>
        <source>The area where there are main traffic roads and there are Class-B civil building engineering nearby(K=6)</source>
        <translation>交通干道及附近有乙类民用建筑工程的区域(K=6)</translation>
    </message>
    <message>
        <source>The area where there are other roads and there are Class-C civil building engineering nearby(K=3)</source>
        <translation>其他道路及附近有丙类民用建筑工程的区域(K=3)</translation>
    </message>
    <message>
        <source>All other regions or F &lt; 4(K=0)</source>
        <translation>所有其他区域或F&lt;4(K=0)</translation>
    </message>
    <message>
        <source>General soil layer or F=0(T0)</source>
        <translation>一般土层或F=0(T=0)</translation>
    </message>
    <message>
        <source>1 Collapsible loess, 2 Collapsible loess,weak Expansive soil(T=6)</source>
        <translation>Ⅰ级湿陷性黄土、Ⅱ级湿陷性黄土、弱膨胀土(T=6)</translation>
    </message>
    <message>
        <source>Muddy soil(T=8)</source>
        <translation>淤泥质土(T=8)</translation>
    </message>
    <message>
        <source>Silt layer,Sludge(T=10)</source>
        <translation>粉砂层、淤泥(T=10)</translation>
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
        <translation>图片%1</translation>
    </message>
    <message>
        <source>分%1段</source>
        <translation>分%1段</translation>
    </message>
    <message>
        <source>%1段/%2m</source>
        <translation>%1段/%2m</translation>
    </message>
    <message>
        <source>常规检验</source>
        <translation>常规检验</translation>
    </message>
    <message>
        <source>爬行器自走</source>
        <translation>爬行器自走</translation>
    </message>
    <message>
        <source>无</source>
        <translation>无</translation>
    </message>
    <message>
        <source>高压水枪</source>
        <translation>高压水枪</translation>
    </message>
    <message>
        <source>本次共检测%1段管道，评估%2段管道</source>
        <translation>本次共检测%1段管道，评估%2段管道</translation>
    </message>
    <message>
        <source>总计</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>检查井</source>
        <translation>检查井</translation>
    </message>
    <message>
        <source>砖砌</source>
        <translation>砖砌</translation>
    </message>
    <message>
        <source>铸铁</source>
        <translation>铸铁</translation>
    </message>
    <message>
        <source>结构性缺陷</source>
        <translation>结构性缺陷</translation>
    </message>
    <message>
        <source>功能性缺陷</source>
        <translation>功能性缺陷</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>(%1)%2.%3</source>
        <translation>（%1）%2。%3</translation>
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
        <translation>警告</translation>
    </message>
    <message>
        <source>_sheet.xlsx</source>
        <translation>_sheet.xlsx</translation>
    </message>
    <message>
        <source>Kestrova</source>
        <translation>Kestrova</translation>
    </message>
    <message>
        <source>%1,环向%2位置</source>
        <translation>%1,环向%2位置</translation>
    </message>
    <message>
        <source>%1,环向%2位置，纵向长度%3m</source>
        <translation>%1,环向%2位置，纵向长度%3m</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>outside the project&apos;s cache</source>
        <translation>不在工程缓存中</translation>
    </message>
    <message>
        <source>no valid folder or file name</source>
        <translation>无有效的文件夹或文件名</translation>
    </message>
    <message>
        <source>could not be copied</source>
        <translation>无法复制</translation>
    </message>
    <message>
        <source>sheet not written</source>
        <translation>工作表未写入</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: %2.</source>
        <translation>无法读取报告模板%1：%2。</translation>
    </message>
    <message>
        <source>%1 %2, defect at %3</source>
        <translation>%1 %2，%3 处的缺陷</translation>
    </message>
    <message>
        <source>%1, the position of circumferential %2  . </source>
        <translation>%1，环向%2位置。</translation>
    </message>
    <message>
        <source>%1, the position of circumferential %2  , longitudinal length of %3m .</source>
        <translation>%1，环向%2位置，纵向长度%3m。</translation>
    </message>
    <message>
        <source>%1 %2 (%3 defects) in %4</source>
        <translation>%4中的%1 %2（%3处缺陷）</translation>
    </message>
    <message>
        <source>the videos</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>its video is not in the project, only its defects are listed</source>
        <translation>其视频不在工程中，仅列出其缺陷</translation>
    </message>
    <message>
        <source>its inspection file cannot be read</source>
        <translation>其检测文件无法读取</translation>
    </message>
    <message>
        <source>%1 %2 %3, %4 (%5)</source>
        <translation>%1 %2 %3，%4（%5）</translation>
    </message>
</context>
<context>
    <name>QPageChild</name>
    <message>
        <source>Key</source>
        <translation>关键字</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Performing a delete operation ,are you sure to delete the row ?</source>
        <translation>正在执行删除操作，确定要删除该行吗？</translation>
    </message>
    <message>
        <source>Project ******</source>
        <translation>工程 ******</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Database Error:</source>
        <translation>数据库错误：</translation>
    </message>
    <message>
        <source>Export project detais sheet</source>
        <translation>导出工程明细表</translation>
    </message>
    <message>
        <source>Export acceptance video sheet</source>
        <translation>导出验收视频表</translation>
    </message>
    <message>
        <source>Export interpretion record sheet</source>
        <translation>导出判读记录表</translation>
    </message>
    <message>
        <source>_project details.xlsx</source>
        <translation>_工程明细.xlsx</translation>
    </message>
    <message>
        <source>__acceptance video.xlsx</source>
        <translation>__验收视频.xlsx</translation>
    </message>
    <message>
        <source>__interpretion record.xlsx</source>
        <translation>__判读记录.xlsx</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Excel (*.xlsx)</source>
        <translation>Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>The current sheet is empty !</source>
        <translation>当前表格为空！</translation>
    </message>
    <message>
        <source>The current sheet is empty</source>
        <translation>当前表格为空</translation>
    </message>
    <message>
        <source>The sheet could not be written to %1</source>
        <translation>无法将表格写入%1</translation>
    </message>
    <message>
        <source>the row could not be changed</source>
        <translation>无法修改该行</translation>
    </message>
</context>
<context>
    <name>QPageCommonSettings</name>
    <message>
        <source>Inspection unit</source>
        <translation>检测单位</translation>
    </message>
    <message>
        <source>Organization code:</source>
        <translation>组织机构代码：</translation>
    </message>
    <message>
        <source>Company name:</source>
        <translation>单位名称：</translation>
    </message>
    <message>
        <source>Company address:</source>
        <translation>单位地址：</translation>
    </message>
    <message>
        <source>Contact number:</source>
        <translation>联系电话：</translation>
    </message>
    <message>
        <source>Postcode:</source>
        <translation>邮政编码：</translation>
    </message>
    <message>
        <source>Contact person:</source>
        <translation>联系人：</translation>
    </message>
    <message>
        <source>Report writer:</source>
        <translation>报告编写人：</translation>
    </message>
    <message>
        <source>Map center</source>
        <translation>地图中心</translation>
    </message>
    <message>
        <source>Starting position:</source>
        <translation>起始位置：</translation>
    </message>
    <message>
        <source>Longitude and latitude:</source>
        <translation>经纬度：</translation>
    </message>
    <message>
        <source>Evaluation stardard:</source>
        <translation>评估标准：</translation>
    </message>
    <message>
        <source>Report Template:</source>
        <translation>报告模板：</translation>
    </message>
</context>
<context>
    <name>QPageDefectInfo</name>
    <message>
        <source>RoadName,PipeNum,PipeType,PipeMeterial,DefectName,DefectLevel,DefectProperty,TestDate,InterpretateDate</source>
        <translation>道路名称,管道编号,管道类型,管道材质,缺陷名称,缺陷等级,缺陷性质,检测日期,判读日期</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>生成报告</translation>
    </message>
    <message>
        <source>Custom Sort</source>
        <translation>自定义排序</translation>
    </message>
    <message>
        <source>LastedInterpreted First</source>
        <translation>最近判读优先</translation>
    </message>
    <message>
        <source>LastedTested First</source>
        <translation>最近检测优先</translation>
    </message>
    <message>
        <source>_%1 inspection .docx</source>
        <translation>_%1检测报告.docx</translation>
    </message>
    <message>
        <source>Export report</source>
        <translation>导出报告</translation>
    </message>
    <message>
        <source>Word (*.docx)</source>
        <translation>Word (*.docx)</translation>
    </message>
    <message>
        <source>The exporting report operation in progress , please wait ... </source>
        <translation>正在导出报告，请稍候……</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The report could not be written to %1</source>
        <translation>报告无法写入 %1</translation>
    </message>
    <message>
        <source>the report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>None of the sections could be read:</source>
        <translation>所有管段均无法读取：</translation>
    </message>
</context>
<context>
    <name>QPageOptionSettings</name>
    <message>
        <source>Option list name</source>
        <translation>选项列表名称</translation>
    </message>
    <message>
        <source>Option list content</source>
        <translation>选项列表内容</translation>
    </message>
    <message>
        <source>Add option content:</source>
        <translation>添加选项内容：</translation>
    </message>
</context>
<context>
    <name>QPageProjectInfo</name>
    <message>
        <source>&amp;Vedio Manage</source>
        <translation>视频管理(&amp;V)</translation>
    </message>
    <message>
        <source>Vedio Manage</source>
        <translation>视频管理</translation>
    </message>
    <message>
        <source>&amp;Report Generate</source>
        <translation>报告生成(&amp;R)</translation>
    </message>
    <message>
        <source>Report Generate</source>
        <translation>报告生成</translation>
    </message>
    <message>
        <source>&amp;Defect Scatter</source>
        <translation>缺陷分布(&amp;D)</translation>
    </message>
    <message>
        <source>Defect Scatter</source>
        <translation>缺陷分布</translation>
    </message>
    <message>
        <source>&amp;Export Data</source>
        <translation>导出数据(&amp;E)</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>导出数据</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>ProjectNum,ProjectName,ProjectSite,Principal</source>
        <translation>工程编号、工程名称、工程地点、负责人</translation>
    </message>
    <message>
        <source>Detail List</source>
        <translation>明细列表</translation>
    </message>
    <message>
        <source>Count List</source>
        <translation>统计列表</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please at least fill in the necessary information</source>
        <translation>请至少填写必要的信息</translation>
    </message>
    <message>
        <source>projectNum can&apos;t be same</source>
        <translation>工程编号不能重复</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>One Month</source>
        <translation>一个月</translation>
    </message>
    <message>
        <source>Three Month</source>
        <translation>三个月</translation>
    </message>
    <message>
        <source>Six Month</source>
        <translation>六个月</translation>
    </message>
    <message>
        <source>Nine Month</source>
        <translation>九个月</translation>
    </message>
    <message>
        <source>One year</source>
        <translation>一年</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Project details</source>
        <translation>工程明细</translation>
    </message>
    <message>
        <source>Project statistics</source>
        <translation>工程统计</translation>
    </message>
    <message>
        <source>Data export</source>
        <translation>数据导出</translation>
    </message>
    <message>
        <source>The export directory is empty</source>
        <translation>导出目录为空</translation>
    </message>
    <message>
        <source>Data export operation in progress, please wait ...</source>
        <translation>正在导出数据，请稍候...</translation>
    </message>
    <message>
        <source>Doing export project information , please waiting now ....</source>
        <translation>正在导出工程信息，请稍候....</translation>
    </message>
    <message>
        <source>Project Info</source>
        <translation>工程信息</translation>
    </message>
    <message>
        <source> Exporting the information of detection and evaluate operation in progress , please waiting </source>
        <translation>正在导出检测评估信息，请稍候</translation>
    </message>
    <message>
        <source>Exporting the value of interpretation in progress , please wait</source>
        <translation>正在导出判读信息，请稍候</translation>
    </message>
    <message>
        <source>Exporting the detected video in progress , please wait</source>
        <translation>正在导出检测视频，请稍候</translation>
    </message>
    <message>
        <source>Exporting the detected image in progress , please wait</source>
        <translation>正在导出检测图片，请稍候</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The project folder could not be made in %1 , nothing was exported .</source>
        <translation>无法在 %1 中创建工程文件夹，未导出任何内容。</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Data export has finished , do you sure to open the directory ?</source>
        <translation>数据导出已完成，是否打开该目录？</translation>
    </message>
</context>
<context>
    <name>QPageVedioInfo</name>
    <message>
        <source>RoadName,PipeNum</source>
        <translation>道路名称,管段编号</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Interpretation</source>
        <translation>判读</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Spike</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Custom Sort</source>
        <translation>自定义排序</translation>
    </message>
    <message>
        <source>Export First</source>
        <translation>导入优先</translation>
    </message>
    <message>
        <source>Record First</source>
        <translation>录制优先</translation>
    </message>
    <message>
        <source>None Interpretate First</source>
        <translation>未判读优先</translation>
    </message>
    <message>
        <source>Add video</source>
        <translation>添加视频</translation>
    </message>
    <message>
        <source>Vedio Files(*.AVI *.ASF *.MP4 *.MPG *.WMV *.MKV *.RMVB *.VOB *.3GP *.avi *.asf *.mp4 *.mpg *.wmv *.mkv *.rmvb *.vob *.3gp)</source>
        <translation>视频文件(*.AVI *.ASF *.MP4 *.MPG *.WMV *.MKV *.RMVB *.VOB *.3GP *.avi *.asf *.mp4 *.mpg *.wmv *.mkv *.rmvb *.vob *.3gp)</translation>
    </message>
    <message>
        <source>The adding video operation in progress , please wait ......</source>
        <translation>正在添加视频,请稍候......</translation>
    </message>
    <message>
        <source>The switching pipeline operation in progress ,please wait ...</source>
        <translation>正在切换管段,请稍候...</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>%1 of the %2 chosen files could not be imported:</source>
        <translation>所选 %2 个文件中有 %1 个未能导入:</translation>
    </message>
    <message>
        <source>%1 was imported, but %2 of its defect pictures could not be written to the cache.</source>
        <translation>%1 已导入，但其中 %2 张缺陷图片未能写入缓存。</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>QPagingWidget</name>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Page 0,of o</source>
        <translation>第0页，共0页</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>End page</source>
        <translation>尾页</translation>
    </message>
    <message>
        <source>%1 of %2 pages</source>
        <translation>第%1页，共%2页</translation>
    </message>
</context>
<context>
    <name>QSystemInfo</name>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>TestType</source>
        <translation>TestType</translation>
    </message>
    <message>
        <source>RoutineWitnessTest</source>
        <translation>常规见证检测</translation>
    </message>
    <message>
        <source>RoutineInspection</source>
        <translation>常规检测</translation>
    </message>
    <message>
        <source>SampleInspection</source>
        <translation>抽样检测</translation>
    </message>
    <message>
        <source>DelegateInspection</source>
        <translation>委托检测</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>MoveMode</source>
        <translation>MoveMode</translation>
    </message>
    <message>
        <source>ArtificialTraction</source>
        <translation>人工牵引</translation>
    </message>
    <message>
        <source>FloatingRaft</source>
        <translation>漂浮筏</translation>
    </message>
    <message>
        <source>CrawlerWalk</source>
        <translation>爬行器行走</translation>
    </message>
    <message>
        <source>BlockingWay</source>
        <translation>BlockingWay</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>AirSeal</source>
        <translation>气囊封堵</translation>
    </message>
    <message>
        <source>BrickPlug</source>
        <translation>砖堵</translation>
    </message>
    <message>
        <source>AirBagBrickPlug</source>
        <translation>气囊加砖堵</translation>
    </message>
    <message>
        <source>CatchmentWay</source>
        <translation>CatchmentWay</translation>
    </message>
    <message>
        <source>TempDrainPipe</source>
        <translation>临时导流管</translation>
    </message>
    <message>
        <source>TemporaryPumping</source>
        <translation>临时抽水</translation>
    </message>
    <message>
        <source>HydrophobicWay</source>
        <translation>HydrophobicWay</translation>
    </message>
    <message>
        <source>WaterCannon</source>
        <translation>水力冲洗</translation>
    </message>
    <message>
        <source>HighPressureDredge</source>
        <translation>高压射水疏通</translation>
    </message>
    <message>
        <source>InspectionWellMaterial</source>
        <translation>InspectionWellMaterial</translation>
    </message>
    <message>
        <source>Brick</source>
        <translation>砖砌</translation>
    </message>
    <message>
        <source>Plastics</source>
        <translation>塑料</translation>
    </message>
    <message>
        <source>ReinforcedConcrete</source>
        <translation>钢筋混凝土</translation>
    </message>
    <message>
        <source>UnKnow</source>
        <translation>不详</translation>
    </message>
    <message>
        <source>ManholeCoversMaterial</source>
        <translation>ManholeCoversMaterial</translation>
    </message>
    <message>
        <source>CastIron</source>
        <translation>铸铁</translation>
    </message>
    <message>
        <source>PipeType</source>
        <translation>PipeType</translation>
    </message>
    <message>
        <source>RainwaterPipeline</source>
        <translation>雨水管道</translation>
    </message>
    <message>
        <source>SeweragePipes</source>
        <translation>污水管道</translation>
    </message>
    <message>
        <source>RainPollutionConfluencePipes</source>
        <translation>雨污合流管道</translation>
    </message>
    <message>
        <source>PipeMaterial</source>
        <translation>PipeMaterial</translation>
    </message>
    <message>
        <source>GlassSteelPipe</source>
        <translation>玻璃钢管</translation>
    </message>
    <message>
        <source>SteelPipe</source>
        <translation>钢管</translation>
    </message>
    <message>
        <source>ReinforcedConcretePipe</source>
        <translation>钢筋混凝土管</translation>
    </message>
    <message>
        <source>HDPE Double-WallCorrugatedPipe</source>
        <translation>HDPE双壁波纹管</translation>
    </message>
    <message>
        <source>ConcretePipe</source>
        <translation>混凝土管</translation>
    </message>
    <message>
        <source>PlasticsPipe</source>
        <translation>塑料管</translation>
    </message>
    <message>
        <source>AsbestosCementPipe</source>
        <translation>石棉水泥管</translation>
    </message>
    <message>
        <source>CeramicPipe</source>
        <translation>陶瓷管</translation>
    </message>
    <message>
        <source>ClayPipe</source>
        <translation>陶土管</translation>
    </message>
    <message>
        <source>MasonryDitch</source>
        <translation>砖石沟</translation>
    </message>
    <message>
        <source>CastIconPipe</source>
        <translation>铸铁管</translation>
    </message>
    <message>
        <source>Reinforced-PVCU-Pipe</source>
        <translation>加筋PVC-U管</translation>
    </message>
    <message>
        <source>Steel-PlasticCompositePipe</source>
        <translation>钢塑复合管</translation>
    </message>
    <message>
        <source>SandPipe</source>
        <translation>砂管</translation>
    </message>
    <message>
        <source>InterfaceShape</source>
        <translation>InterfaceShape</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Egg-Shaped</source>
        <translation>蛋形</translation>
    </message>
    <message>
        <source>Y-Shaped</source>
        <translation>Y形</translation>
    </message>
    <message>
        <source>InerfaceForm</source>
        <translation>InerfaceForm</translation>
    </message>
    <message>
        <source>RubberRingJoint</source>
        <translation>橡胶圈接口</translation>
    </message>
    <message>
        <source>SocketRubberRingJoint</source>
        <translation>承插式橡胶圈接口</translation>
    </message>
    <message>
        <source>SleeveRubberRingJoint</source>
        <translation>套环橡胶圈接口</translation>
    </message>
    <message>
        <source>ElectricalHotMeltTapeJoint</source>
        <translation>电热熔带接口</translation>
    </message>
    <message>
        <source>HeatShrinkableBeltJoint</source>
        <translation>热收缩带接口</translation>
    </message>
    <message>
        <source>Cast-in-placeConcreteRingJoint</source>
        <translation>现浇混凝土套环接口</translation>
    </message>
    <message>
        <source>Cast-in-placeConcreteRingFlexibilityJoint</source>
        <translation>现浇混凝土套环柔性接口</translation>
    </message>
    <message>
        <source>SteelMeshCementMortarJoint</source>
        <translation>钢丝网水泥砂浆抹带接口</translation>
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
        <translation>城镇排水管道检测与评估技术规程(CJJ 181-2012)</translation>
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
        <translation>工程列表</translation>
    </message>
    <message>
        <source>Video manager list</source>
        <translation>视频管理列表</translation>
    </message>
    <message>
        <source>Report generator list</source>
        <translation>报告生成列表</translation>
    </message>
</context>
<context>
    <name>QTopToolBar</name>
    <message>
        <source>&amp;Project Manage</source>
        <translation>工程管理(&amp;P)</translation>
    </message>
    <message>
        <source>Project Manage</source>
        <translation>工程管理</translation>
    </message>
    <message>
        <source>&amp;Vedio Manage</source>
        <translation>视频管理(&amp;V)</translation>
    </message>
    <message>
        <source>Vedio Manage</source>
        <translation>视频管理</translation>
    </message>
    <message>
        <source>&amp;Report Generate</source>
        <translation>报告生成(&amp;R)</translation>
    </message>
    <message>
        <source>Report Generate</source>
        <translation>报告生成</translation>
    </message>
    <message>
        <source>&amp;Defect Scatter</source>
        <translation>缺陷分布(&amp;D)</translation>
    </message>
    <message>
        <source>Defect Scatter</source>
        <translation>缺陷分布</translation>
    </message>
    <message>
        <source>&amp;System Setting</source>
        <translation>系统设置(&amp;S)</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>QWordEngine</name>
    <message>
        <source>Info</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>ReportWrittenPrompt</name>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The report was written to %1.
Do you want to open it?</source>
        <translation>报告已保存到 %1。
是否打开？</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>报告已保存到 %1。
是否打开？</source>
        <translation>报告已保存到 %1。
是否打开？</translation>
    </message>
</context>
<context>
    <name>XmlDocumentFile</name>
    <message>
        <source>the file could not be read and is kept as it is</source>
        <translation>该文件无法读取，保持原样</translation>
    </message>
</context>
</TS>
