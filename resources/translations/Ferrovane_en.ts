<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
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
        <source>圆形</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>逆流</source>
        <translation>Countercurrent</translation>
    </message>
    <message>
        <source>顺流</source>
        <translation>Downstream</translation>
    </message>
    <message>
        <source>前进</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>左转</source>
        <translation>Turn left</translation>
    </message>
    <message>
        <source>右转</source>
        <translation>Turn right</translation>
    </message>
    <message>
        <source>升</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>降</source>
        <translation>Down</translation>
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
        <source>分%1段</source>
        <translation>%1 sections</translation>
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
</context>
<context>
    <name>CModelDoc</name>
    <message>
        <source>回线小于10m,请手动收线</source>
        <translation>The return line is less than 10m, please manually retract line</translation>
    </message>
    <message>
        <source>当前距离已超过距离报警值</source>
        <translation>The current distance has exceeded the distance alarm value</translation>
    </message>
    <message>
        <source>气压不在设置范围内 </source>
        <translation>Air pressure is out of range </translation>
    </message>
    <message>
        <source>任务名称/编号</source>
        <translation>Project/ID</translation>
    </message>
    <message>
        <source>检测地点</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>检测日期</source>
        <translation>Test date</translation>
    </message>
    <message>
        <source>起始井编号-结束井编号</source>
        <translation>Well From - To</translation>
    </message>
    <message>
        <source>检测方向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>管道类型</source>
        <translation>Pipe type</translation>
    </message>
    <message>
        <source>管材</source>
        <translation>Pipe Material</translation>
    </message>
    <message>
        <source>管径</source>
        <translation>Pipe Dia.</translation>
    </message>
    <message>
        <source>检测单位</source>
        <translation>Unit of test</translation>
    </message>
    <message>
        <source>检测员</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>埋深</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>画笔</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>插入直线</source>
        <translation>Insert straight line</translation>
    </message>
    <message>
        <source>插入矩形区域</source>
        <translation>Insert rectangular area</translation>
    </message>
    <message>
        <source>插入椭圆区域</source>
        <translation>Insert ellipse area</translation>
    </message>
    <message>
        <source>标定尺寸:连接图中两个激光点</source>
        <translation>Calibration size: two laser points in the connection diagram</translation>
    </message>
    <message>
        <source>测量角度</source>
        <translation>Measuring angle</translation>
    </message>
    <message>
        <source>插入箭头</source>
        <translation>Insert arrow</translation>
    </message>
    <message>
        <source>测试长度(提示:请先标定尺寸)</source>
        <translation>Test length (Hint: please calibrate first)</translation>
    </message>
    <message>
        <source>插入文本</source>
        <translation>Insert text</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>DebugLoginDlg</name>
    <message>
        <source>登录密码</source>
        <translation>Login password</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>CANCEL</translation>
    </message>
</context>
<context>
    <name>MotorConfigDlg</name>
    <message>
        <source>实时获取的AD值</source>
        <translation>Real-time AD value</translation>
    </message>
    <message>
        <source>云台抬升高度Max:</source>
        <translation>Pan-Tilt Max:</translation>
    </message>
    <message>
        <source>云台抬升高度Min:</source>
        <translation>Pan-Tilt Min:</translation>
    </message>
    <message>
        <source>主摄像头垂直角度Max:</source>
        <translation>Main camera Vertical Max:</translation>
    </message>
    <message>
        <source>主摄像头左右角度Max:</source>
        <translation>Main camera rotation Max:</translation>
    </message>
    <message>
        <source>获取</source>
        <translation>Obtain</translation>
    </message>
    <message>
        <source>操作控制</source>
        <translation>Operational control</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>CVideoView</name>
    <message>
        <source>退出全屏</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>工程:</source>
        <translation>Project:</translation>
    </message>
    <message>
        <source>井号:</source>
        <translation>Well number:</translation>
    </message>
</context>
<context>
    <name>FerrovaneMainDlg</name>
    <message>
        <source>正在录像,请先结束再生成报告!</source>
        <translation>Recording now: stop it before generating a report!</translation>
    </message>
    <message>
        <source>KVT-Ferrovane</source>
        <translation>KVT-Ferrovane</translation>
    </message>
    <message>
        <source>KVT-LOGO</source>
        <translation>KVT-LOGO</translation>
    </message>
    <message>
        <source>KVT-QX420管道机器人检测系统</source>
        <translation>KVT-QX420 Pipeline Robot Detection System</translation>
    </message>
    <message>
        <source>V1.0.10508-HIK</source>
        <translation>V1.0.10508-HIK</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>V:0</source>
        <translation>V:0</translation>
    </message>
    <message>
        <source>主光</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>辅光</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>云台</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>后视</source>
        <translation>Rear</translation>
    </message>
    <message>
        <source>收线</source>
        <translation>Reel</translation>
    </message>
    <message>
        <source>前/后视:</source>
        <translation>Front/Rear:</translation>
    </message>
    <message>
        <source>自/手:</source>
        <translation>Auto/Manual:</translation>
    </message>
    <message>
        <source>除雾:</source>
        <translation>Demist:</translation>
    </message>
    <message>
        <source>激光:</source>
        <translation>Laser:</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>DEBUG</source>
        <translation>DEBUG</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>声纳</source>
        <translation>Sonar</translation>
    </message>
    <message>
        <source>抓图</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>判缺</source>
        <translation>Judge</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Describe</translation>
    </message>
    <message>
        <source>示踪</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>复位</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>定向
复位</source>
        <translation>Orient
Reset</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>系统</source>
        <translation>System</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>远焦</source>
        <translation>Far focus</translation>
    </message>
    <message>
        <source>近焦</source>
        <translation>Near focus</translation>
    </message>
    <message>
        <source>镜头上仰</source>
        <translation>Lens up</translation>
    </message>
    <message>
        <source>镜头下放</source>
        <translation>Lens down</translation>
    </message>
    <message>
        <source>镜头左旋转</source>
        <translation>Lens left</translation>
    </message>
    <message>
        <source>镜头右旋转</source>
        <translation>Lens right</translation>
    </message>
    <message>
        <source>与车体断开连接,停止行驶</source>
        <translation>Disconnected from the robot, driving stopped</translation>
    </message>
    <message>
        <source>请先停止录像,再退出!</source>
        <translation>Please stop recording, then quit!</translation>
    </message>
    <message>
        <source>确定要退出程序吗?</source>
        <translation>Sure to quit the program?</translation>
    </message>
    <message>
        <source>当前视频保存路径不存在,请重设</source>
        <translation>The video save path does not exist, please reset it</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Recording failed</translation>
    </message>
    <message>
        <source>创建HQV文件失败</source>
        <translation>Failed to create the HQV file</translation>
    </message>
    <message>
        <source>停止录像</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>确定要停止录像吗?</source>
        <translation>Sure to stop recording?</translation>
    </message>
    <message>
        <source>录像%1的%2个缺陷未能保存:%3
恢复文件也无法写入,下次停止录像时再试</source>
        <translation>%2 defects of the recording %1 could not be saved: %3
The recovery file could not be written either; they are tried again at the next stop of a recording</translation>
    </message>
    <message>
        <source>录像%1的%2个缺陷未能保存到检测文件:%3
已保存到恢复文件%4</source>
        <translation>%2 defects of the recording %1 could not be saved in its inspection file: %3
They are kept in the recovery file %4</translation>
    </message>
    <message>
        <source>缺陷未能写入检测文件,停止录像时再试</source>
        <translation>The defect could not be written to the inspection file; it is tried again when the recording stops</translation>
    </message>
    <message>
        <source>当前截图保存路径不存在,请重设</source>
        <translation>The snapshot folder does not exist, please set it again</translation>
    </message>
    <message>
        <source>抓图成功</source>
        <translation>Snapshot taken</translation>
    </message>
    <message>
        <source>抓图失败</source>
        <translation>Snapshot failed</translation>
    </message>
    <message>
        <source>请先开始录像!</source>
        <translation>Please start recording first!</translation>
    </message>
    <message>
        <source>请先判缺</source>
        <translation>Please judge a defect first</translation>
    </message>
    <message>
        <source>加截判缺图失败</source>
        <translation>Failed to load the defect picture</translation>
    </message>
    <message>
        <source>正在录像中，无法更改配置</source>
        <translation>The configuration cannot be changed while recording</translation>
    </message>
</context>
<context>
    <name>frmMessageBox</name>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>询问</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>确定要删除吗?</source>
        <translation>Sure to delete?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QSegment</name>
    <message>
        <source>黑体</source>
        <translation>Microsoft YaHei</translation>
    </message>
</context>
<context>
    <name>GenerateReportDlg</name>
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
        <translation>Inspection date</translation>
    </message>
    <message>
        <source>检测地点</source>
        <translation>Inspection site</translation>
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
        <translation>Info</translation>
    </message>
    <message>
        <source>以下文件无法读取，未加入报告：</source>
        <translation>These files cannot be read and were left out:</translation>
    </message>
    <message>
        <source>以下缺陷图片无法写出，报告中将缺少这些图片：</source>
        <translation>These defect pictures could not be written and are missing from the report:</translation>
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
</context>
<context>
    <name>ProjectParamConfigDlg</name>
    <message>
        <source>工程属性设置</source>
        <translation>Project property settings</translation>
    </message>
    <message>
        <source>工程信息</source>
        <translation>Project information</translation>
    </message>
    <message>
        <source>管道信息</source>
        <translation>Pipeline information</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>检测人员:</source>
        <translation>Inspector:</translation>
    </message>
    <message>
        <source>检测设备:</source>
        <translation>Test device:</translation>
    </message>
    <message>
        <source>检测单位:</source>
        <translation>Unit of test:</translation>
    </message>
    <message>
        <source>检测地点:</source>
        <translation>Location:</translation>
    </message>
    <message>
        <source>工程名称:</source>
        <translation>Project name:</translation>
    </message>
    <message>
        <source>井号:</source>
        <translation>Well number:</translation>
    </message>
    <message>
        <source>连接井号:</source>
        <translation>Connected well:</translation>
    </message>
    <message>
        <source>井口高程:</source>
        <translation>Elevation:</translation>
    </message>
    <message>
        <source>井口经度:</source>
        <translation>Longitude:</translation>
    </message>
    <message>
        <source>井口纬度:</source>
        <translation>Latitude:</translation>
    </message>
    <message>
        <source>管段类型:</source>
        <translation>Pipe type:</translation>
    </message>
    <message>
        <source>管段材质:</source>
        <translation>Pipe material:</translation>
    </message>
    <message>
        <source>埋设深度(m):</source>
        <translation>Buried depth(m):</translation>
    </message>
    <message>
        <source>管段直径mm</source>
        <translation>Pipe Dia.(mm):</translation>
    </message>
    <message>
        <source>管支长度m:</source>
        <translation>Tube length(m):</translation>
    </message>
    <message>
        <source>管段长度m:</source>
        <translation>Pipe length(m):</translation>
    </message>
    <message>
        <source>检视方向:</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>权属单位:</source>
        <translation>Ownership unit:</translation>
    </message>
    <message>
        <source>建设日期:</source>
        <translation>Construction:</translation>
    </message>
    <message>
        <source>设计坡度%:</source>
        <translation>Design slope %:</translation>
    </message>
    <message>
        <source>评估标准:</source>
        <translation>Evaluation:</translation>
    </message>
    <message>
        <source>负荷状况:</source>
        <translation>Load status   :</translation>
    </message>
    <message>
        <source>土质影响:</source>
        <translation>Soil quality:</translation>
    </message>
    <message>
        <source>地区重要性:</source>
        <translation>Regional      :</translation>
    </message>
    <message>
        <source>YS雨水管道</source>
        <translation>Rainwater pipeline</translation>
    </message>
    <message>
        <source>WS污水管道</source>
        <translation>Sewage pipeline</translation>
    </message>
    <message>
        <source>HS雨污合流管道</source>
        <translation>Rainwater and sewage pipeline</translation>
    </message>
    <message>
        <source>BL玻璃钢管</source>
        <translation>Glass steel pipe</translation>
    </message>
    <message>
        <source>GG钢管</source>
        <translation>Steel pipe</translation>
    </message>
    <message>
        <source>GH钢筋混凝土管</source>
        <translation>Reinforced concrete pipe</translation>
    </message>
    <message>
        <source>HDPE双壁波纹管</source>
        <translation>Double wall corrugated pipe</translation>
    </message>
    <message>
        <source>HN混凝土管</source>
        <translation>Concrete pipe</translation>
    </message>
    <message>
        <source>SL塑料管</source>
        <translation>Plastic pipe</translation>
    </message>
    <message>
        <source>SM石棉水泥管</source>
        <translation>Asbestos cement pipe</translation>
    </message>
    <message>
        <source>TC陶瓷管</source>
        <translation>Ceramic pipe</translation>
    </message>
    <message>
        <source>TT陶土管</source>
        <translation>Clay pipe</translation>
    </message>
    <message>
        <source>ZS砖石沟</source>
        <translation>Brick gravel</translation>
    </message>
    <message>
        <source>ZT铸铁管</source>
        <translation>Cast iron pipe</translation>
    </message>
    <message>
        <source>国家建设部标准</source>
        <translation>National Ministry of Construction Standard</translation>
    </message>
    <message>
        <source>上海市地方标准</source>
        <translation>Shanghai local standards</translation>
    </message>
    <message>
        <source>广东省地方标准</source>
        <translation>Guangdong local standards</translation>
    </message>
    <message>
        <source>北京排水集团企业标准</source>
        <translation>Beijing Drainage Group Enterprise Standard</translation>
    </message>
    <message>
        <source>中心商业区、附近具有甲类民用建筑工程的区域(K=10)</source>
        <translation>Area with a Class A civil construction project in the central business district and nearby (K=10)</translation>
    </message>
    <message>
        <source>交通干道、附近具有乙类民用建筑工程的区域(K=6)</source>
        <translation>Traffic trunk road, area with Class B civil construction works nearby (K=6)</translation>
    </message>
    <message>
        <source>其它行车道路、附近具有丙类民用建筑工程的区域(K=3)</source>
        <translation>Other driving roads, areas with Class C civil construction projects nearby (K=3)</translation>
    </message>
    <message>
        <source>所有其它区域或F&lt;4时(K=0)</source>
        <translation>All other areas or F&lt;4 (K=0)</translation>
    </message>
    <message>
        <source>一般土层或F=0(T=0)</source>
        <translation>General soil layer or F=0 (T=0)</translation>
    </message>
    <message>
        <source>弱膨胀土(T=6)</source>
        <translation>Weak expansive soil (T=6)</translation>
    </message>
    <message>
        <source>中膨胀土、淤泥质土、红黏土(T=8)</source>
        <translation>Medium expansive soil, silt soil, red clay (T=8)</translation>
    </message>
    <message>
        <source>粉砂层、强膨胀土、淤泥(T=10)</source>
        <translation>Silt layer, strong expansive soil, silt (T=10)</translation>
    </message>
    <message>
        <source>雨污合流管渠保证降雨重现期&gt;=5年(F=0.0)</source>
        <translation>Rain and sewage confluence pipe to ensure rainfall return period&gt;=5 years (F=0.0)</translation>
    </message>
    <message>
        <source>重现期&gt;=3且&lt;5年(F=0.3)</source>
        <translation>Recurrence period &gt;=3 and &lt;5 years (F=0.3)</translation>
    </message>
    <message>
        <source>重现期&gt;=2且&lt;3年(F=0.6)</source>
        <translation>Recurrence period &gt;=2 and &lt;3 years (F=0.6)</translation>
    </message>
    <message>
        <source>重现期&lt;2年(F=1.0)</source>
        <translation>Recurrence period &lt;2 years (F=1.0)</translation>
    </message>
    <message>
        <source>顺向</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>逆向</source>
        <translation>Reverse</translation>
    </message>
</context>
<context>
    <name>VideoParamConfigDlg</name>
    <message>
        <source>前视频参数配置</source>
        <translation>Main Video Param Config</translation>
    </message>
    <message>
        <source>视频模式   :</source>
        <translation>Video Mode:</translation>
    </message>
    <message>
        <source>视频清晰度:</source>
        <translation>Video Resolution:</translation>
    </message>
    <message>
        <source>室内</source>
        <translation>Indoor</translation>
    </message>
    <message>
        <source>室外</source>
        <translation>Outdoor</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>CANCEL</translation>
    </message>
</context>
<context>
    <name>CGradeGraphView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>距离(m)</source>
        <translation>Distance(m)</translation>
    </message>
    <message>
        <source>高度(m)</source>
        <translation>Height(m)</translation>
    </message>
    <message>
        <source>坡度角(°)</source>
        <translation>Slope angle(°)</translation>
    </message>
    <message>
        <source>测量坡面</source>
        <translation>Measuring slope</translation>
    </message>
    <message>
        <source>设计坡面</source>
        <translation>Design slope</translation>
    </message>
    <message>
        <source>坡度角</source>
        <translation>Slope angle</translation>
    </message>
</context>
<context>
    <name>CMapGraphView</name>
    <message>
        <source>北</source>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>TraceMapDlg</name>
    <message>
        <source>示踪</source>
        <translation>Tracer</translation>
    </message>
    <message>
        <source>坡度示意图</source>
        <translation>Slope diagram</translation>
    </message>
    <message>
        <source>管线路径示意图</source>
        <translation>Pipeline path diagram</translation>
    </message>
</context>
<context>
    <name>DefectsFoundDlg</name>
    <message>
        <source>缺陷评估</source>
        <translation>Defect assessment</translation>
    </message>
    <message>
        <source>缺陷名称:</source>
        <translation>Defect name:</translation>
    </message>
    <message>
        <source>缺陷性质:</source>
        <translation>Defect Property:</translation>
    </message>
    <message>
        <source>缺陷等级:</source>
        <translation>Defect level:</translation>
    </message>
    <message>
        <source>距离(m):</source>
        <translation>Distance(m):</translation>
    </message>
    <message>
        <source>长度(m):</source>
        <translation>Length(m):</translation>
    </message>
    <message>
        <source>环向起点:</source>
        <translation>Ring start:</translation>
    </message>
    <message>
        <source>环向终点:</source>
        <translation>Ring end:</translation>
    </message>
    <message>
        <source>备注信息:</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>上一项</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一项</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>缺陷查看</source>
        <translation>Check defect</translation>
    </message>
    <message>
        <source>缺陷判读</source>
        <translation>Judge defect</translation>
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
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>没有上一项了</source>
        <translation>No previous item</translation>
    </message>
    <message>
        <source>没有下一项了</source>
        <translation>No next item</translation>
    </message>
    <message>
        <source>确定要修改当前项吗?</source>
        <translation>Are you sure to modify the current item?</translation>
    </message>
    <message>
        <source>已经保存修改操作</source>
        <translation>Modify operation saved</translation>
    </message>
    <message>
        <source>修改未能写入检测文件,停止录像时再试</source>
        <translation>The change could not be written to the inspection file; it is tried again when the recording stops</translation>
    </message>
    <message>
        <source>删除未能写入检测文件,该项保留</source>
        <translation>The deletion could not be written to the inspection file; the defect stays</translation>
    </message>
    <message>
        <source>只判缺了一项，删除后就自动退出了，确定吗?</source>
        <translation>Only one defect was judged, after deletion will automatically quit, sure?</translation>
    </message>
    <message>
        <source>确定要删除当前项吗?</source>
        <translation>Are you sure to delete the current item?</translation>
    </message>
    <message>
        <source>请选择要删除的项</source>
        <translation>Please select the item to delete</translation>
    </message>
</context>
<context>
    <name>SysParamConfigDlg</name>
    <message>
        <source>系统设置</source>
        <translation>System setting</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>视频叠加设置 </source>
        <translation>Video overlay settings</translation>
    </message>
    <message>
        <source>工程描述:</source>
        <translation>Project info:</translation>
    </message>
    <message>
        <source>报警声音:</source>
        <translation>Alarm sound:</translation>
    </message>
    <message>
        <source>状态信息:</source>
        <translation>status info:</translation>
    </message>
    <message>
        <source>前视辅灯:</source>
        <translation>Led enhance:</translation>
    </message>
    <message>
        <source>日期显示:</source>
        <translation>Date display:</translation>
    </message>
    <message>
        <source>报警显示:</source>
        <translation>Alarm display:</translation>
    </message>
    <message>
        <source>距离报警:</source>
        <translation>Distance alarm:</translation>
    </message>
    <message>
        <source>离合模式:</source>
        <translation>Clutch mode:</translation>
    </message>
    <message>
        <source>报警设置</source>
        <translation>Alarm system</translation>
    </message>
    <message>
        <source>轮径选择:</source>
        <translation>Wheel diameter         :</translation>
    </message>
    <message>
        <source>加大(10寸)</source>
        <translation>XL(10 inches)</translation>
    </message>
    <message>
        <source>大(8寸)</source>
        <translation>L(8 inches)</translation>
    </message>
    <message>
        <source>中(6寸)</source>
        <translation>M(6 inches)</translation>
    </message>
    <message>
        <source>小(4寸)</source>
        <translation>S(4 inches)</translation>
    </message>
    <message>
        <source>距离报警值:</source>
        <translation>Distance alarm value    :</translation>
    </message>
    <message>
        <source>倾角报警值:</source>
        <translation>Inclination alarm value:</translation>
    </message>
    <message>
        <source>气压报警值:</source>
        <translation>Air pressure alarm value:</translation>
    </message>
    <message>
        <source>距离设置:</source>
        <translation>Distance setting:</translation>
    </message>
    <message>
        <source>坡度校正值:</source>
        <translation>Slope correction value:</translation>
    </message>
    <message>
        <source>数据存储设置 </source>
        <translation>Data storage settings</translation>
    </message>
    <message>
        <source>视频保存路径:</source>
        <translation>Video save path     :</translation>
    </message>
    <message>
        <source>更改</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>截图保存路径:</source>
        <translation>Screenshot save path:</translation>
    </message>
    <message>
        <source>定向复位H-V:</source>
        <translation>Reset H-V:</translation>
    </message>
    <message>
        <source>方位角显示方式:</source>
        <translation>Azimuth display mode:</translation>
    </message>
    <message>
        <source>时钟</source>
        <translation>clock</translation>
    </message>
    <message>
        <source>镜头俯仰速度:</source>
        <translation>Camera Up-Down V:</translation>
    </message>
    <message>
        <source>镜头旋转速度:</source>
        <translation>Camera Rotate V:</translation>
    </message>
    <message>
        <source>前视辅灯亮度:</source>
        <translation>Main Video Sub Led:</translation>
    </message>
    <message>
        <source>前视频参数配置</source>
        <translation>Main Video Config</translation>
    </message>
    <message>
        <source>表头显示:</source>
        <translation>Titles Info:</translation>
    </message>
    <message>
        <source>视频保存路径</source>
        <translation>Video save path</translation>
    </message>
    <message>
        <source>截图保存路径</source>
        <translation>Screenshot save path</translation>
    </message>
</context>
<context>
    <name>VideoTextConfigDlg</name>
    <message>
        <source>输入描述信息：</source>
        <translation>Enter description:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>CANCEL</translation>
    </message>
</context>
<context>
    <name>CTraceGraphView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>南-距离(m)</source>
        <translation>South-distance(m)</translation>
    </message>
    <message>
        <source>北-距离(m)</source>
        <translation>North-distance(m)</translation>
    </message>
    <message>
        <source>西-距离(m)</source>
        <translation>West-distance(m)</translation>
    </message>
    <message>
        <source>东-距离(m)</source>
        <translation>East-distance(m)</translation>
    </message>
    <message>
        <source>路径示意图</source>
        <translation>Path schematic</translation>
    </message>
</context>
</TS>
