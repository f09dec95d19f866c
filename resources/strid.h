// Names of the string table's entries (resources/strings.cpp). Code names a
// text by these constants, never by its bare number; the numbers are the ones
// the table, the help contexts and stored layouts share.
#pragma once

namespace sedrano::str {

inline constexpr int Minimum = 64688;                       // Minimum:
inline constexpr int RuleValue = 64689;                     // Rule value:
inline constexpr int Required = 64690;                      // Required:
inline constexpr int Chosen = 64691;                        // Chosen:
inline constexpr int Available = 64692;                     // Available:
inline constexpr int Cancel = 64693;                        // &Cancel
inline constexpr int Ok = 64694;                            // &OK
inline constexpr int Finish = 64695;                        // &Finish
inline constexpr int Previous = 64696;                      // &Previous
inline constexpr int Next = 64697;                          // &Next
inline constexpr int CancelEdit = 64698;                    // Cancel edit
inline constexpr int FinishEdit = 64699;                    // Finish edit
inline constexpr int GoToPreviousPage = 64700;              // Go to previous page
inline constexpr int GoToNextPage = 64701;                  // Go to next page
inline constexpr int SuctionScraper = 64707;                // Suction scraper
inline constexpr int BladeScraper = 64708;                  // Blade scraper
inline constexpr int FlightScraper = 64709;                 // Flight scraper
inline constexpr int LoadCase = 64710;                      // Load case
inline constexpr int DimensShort = 64711;                   // Dimens.
inline constexpr int LowestTemperature = 64712;             // Lowest temperature
inline constexpr int HighestTemperature = 64713;            // Highest temperature
inline constexpr int SpecialLoad = 64714;                   // Special load
inline constexpr int Maximum = 64719;                       // Maximum:
inline constexpr int AlkalinityInTheEffluent = 64720;       // Alkalinity in the effluent
inline constexpr int PhInTheReactor = 64721;                // pH in the biol. reactor
inline constexpr int PreAnoxicZoneDenitrification = 64722;  // Pre-anoxic zone denitrification
inline constexpr int CascadedDenitrification = 64723;       // Cascaded denitrification
inline constexpr int SimultaneousDenitrification = 64724;   // Simultaneous denitrification
inline constexpr int AlternatingDenitrification = 64725;    // Alternating denitrification
inline constexpr int IntermittentDenitrification = 64726;   // Intermittend denitrification
inline constexpr int IronTrivalent = 64727;                 // Iron (trivalent)
inline constexpr int IronBivalent = 64728;                  // Iron (bivalent)
inline constexpr int Aluminium = 64729;                     // Aluminium
inline constexpr int CircularTank = 64733;                  // Circular tank
inline constexpr int HopperTank = 64734;                    // Hopper tank
inline constexpr int RectangularTank = 64735;               // Rectangular tank
inline constexpr int OxygenCarbonRemoval = 64737;           // Org.C-removal (OUd,C)
inline constexpr int OxygenNitrification = 64738;           // Nitrification (OUd,N)
inline constexpr int OxygenDenitrification = 64739;         // Denitrification (OUd,D)
inline constexpr int OxygenTotal = 64740;                   // Total (OUd)
inline constexpr int OxygenPeakDemand = 64741;              // Peak demand (OUh)
inline constexpr int OxygenTransferRequired = 64742;        // Req. oxygen-transfer (alpha*OCh)
inline constexpr int OxygenCarbonRemovalCod = 64744;        // Org.C-removal (OUd,C,CSB)
inline constexpr int OxygenDeviationFromBod = 64745;        // Deviation from OUd,C,BSB
inline constexpr int AlkalinityInTheInfluent = 64746;       // Alkalinity in the influent
inline constexpr int ProfitByAmmonification = 64747;        // Profit by ammonification
inline constexpr int LossByOrganicN = 64748;                // Loss by forming of org. N
inline constexpr int LossByNitrification = 64749;           // Loss by nitrification
inline constexpr int ProfitByDenitrification = 64750;       // Profit by denitrification
inline constexpr int LossByPPrecipitation = 64751;          // Loss by P-precipitation
inline constexpr int TypeOfTank = 64880;                    // Type of tank
inline constexpr int TypeOfScraper = 64881;                 // Type of scraper
inline constexpr int PrimarySettling = 64882;               // &Primary settling
inline constexpr int AerobicSelector = 64883;               // Aerobic &selector
inline constexpr int AnaerobicMixingTank = 64884;           // Anaerobic &mixing tank
inline constexpr int AnaerobicPostStabilization = 64885;    // Anaerobic post-stabilization
inline constexpr int RelevantLoadsIntro =
    64886;  // With respect to the chosen treatment objectives the calcu...
inline constexpr int TakeIntoAccountSpecial = 64887;  // Take into account special loading case
inline constexpr int ProjectDesignation = 64897;      // Project designation
inline constexpr int CalculatedBy = 64898;            // Calculated by
inline constexpr int CalculationDate = 64899;         // Calculation date
inline constexpr int Concentrations = 64900;          // Concentrations
inline constexpr int Loads = 64901;                   // Loads
inline constexpr int BasedOnBod = 64902;              // Calculation based on &BOD
inline constexpr int BasedOnCod = 64903;              // Calculation based on &COD
inline constexpr int Bod5LoadUndercut =
    64904;  // BOD<SUB>5</SUB> load, which is undercut on 85%<br>of the ...
inline constexpr int CarbonRemoval = 64905;               // Carbon removal +
inline constexpr int Nitrification = 64906;               // &Nitrification
inline constexpr int Denitrification = 64907;             // &Denitrification
inline constexpr int AerobicSludgeStabilization = 64908;  // Aerobic &sludge stabilization
inline constexpr int SimultaneousPPrecipitation = 64909;  // Simultan. &P-precipitation (additional)
inline constexpr int DenitrificationProcess = 64910;      // Denitrification process
inline constexpr int NumberOfStages = 64911;              // Number of stages
inline constexpr int OperationWithHighestTemperature = 64928;  // Operation with highest temperature
inline constexpr int OperationWithSpecialLoad = 64929;         // Operation in case of special load
inline constexpr int OxygenDemand = 64930;                     // Oxygen demand
inline constexpr int Alkalinity = 64931;                       // Alkalinity
inline constexpr int Documentation = 64932;                    // Documentation
inline constexpr int OptionsForInput = 64933;                  // Options for input and calculation
inline constexpr int ClassificationIntoSizeClass = 64934;      // Classification into size class
inline constexpr int TreatmentObjectives = 64935;              // Treatment objectives
inline constexpr int ActivatedSludgeTank = 64936;              // Activated sludge tank
inline constexpr int SecondarySettling = 64937;                // Secondary settling
inline constexpr int AdditionalProcessElements = 64938;        // Additional process elements
inline constexpr int OverviewAndSelection = 64939;             // Overview and selection
inline constexpr int WhatsThis = 64944;                        // What's this ?
inline constexpr int General = 64945;                          // General
inline constexpr int SizeClassAndObjectives = 64946;      // Size class and treatment objectives
inline constexpr int ProcessPageTitle = 64947;            // Specifi...
inline constexpr int RelevantLoads = 64948;               // Relevant loads
inline constexpr int DimensioningLoad = 64949;            // Dimensioning load
inline constexpr int LoadWithLowestTemperature = 64950;   // Load with lowest temperature
inline constexpr int LoadWithHighestTemperature = 64951;  // Load with highest temperature
inline constexpr int SpecialLoadingCase = 64952;          // Special loading case
inline constexpr int ReturnSludgeAndSolids = 64953;       // Return sludge and suspended solids
inline constexpr int SecondarySettlingTank = 64954;       // Secondary settling - Dimension of tank
inline constexpr int SecondarySettlingScraper = 64955;    // Secondary settling - Scraper
inline constexpr int NitrogenBalance = 64956;             // Nitrogen balance
inline constexpr int PhosphorusRemoval = 64957;           // Phosphorus removal
inline constexpr int SludgeAge = 64958;                   // Sludge age
inline constexpr int OperationWithLowestTemperature = 64959;  // Operation with lowest temperature
inline constexpr int Kilogram = 64971;                        // kg
inline constexpr int CubicMetre =
    64972;                          // m<font face=\"small fonts\" size=\"6\"><sup>3</sup></font>
inline constexpr int Hour = 64973;  // h
inline constexpr int WizardCaption = 64974;  // Calculation acc. to Z412
inline constexpr int Page = 64975;           // Page

// Worksheet wizard: captions, hints and messages of the pages.
inline constexpr int ComparativeValuesFromCod = 64743;     // Comparative values from COD-balance:
inline constexpr int DryMatterSuspendedSolids = 64758;     // Dry matter suspended solids
inline constexpr int RequiredSafetyFactor = 64759;         // Required safety factor
inline constexpr int NitrateInTheInfluent = 64769;         // Nitrate nitrogen in the influent
inline constexpr int MaxCycleTime = 64776;                 // Max. cycle time
inline constexpr int RequiredRecirculationRatio = 64777;   // Required recirculation ratio
inline constexpr int MaxShareOfInflowToLastStage = 64778;  // Max. share of inflow to last stage
inline constexpr int KgPerKgBod = 64780;                   // kg/kg BOD
inline constexpr int KgPerKgCod = 64781;                   // kg/kg COD
inline constexpr int PhosphorusInTheInfluent = 64782;      // Phosphorus in the influent
inline constexpr int OrgAndAmmoniaNInTheInfluent =
    64796;                                               // Org. + ammonia nitrogen in the influent
inline constexpr int IncorporatedNitrogen = 64797;       // Incorporated nitrogen
inline constexpr int ExtCAdditionShort = 64800;          // E&xt. C-Addition
inline constexpr int NitrateSetpointShort = 64801;       // Nitrate nitr. in the effluent (Setpoint)
inline constexpr int RecirculationOperation = 64802;     // Recirculation
inline constexpr int PhosphorusSetpointOneLine = 64803;  // Phosphorus in the effluent (Setpoint)
inline constexpr int OxygenConcentrationCx =
    64804;  // Oxygen concentration in the<br>aerated volume...
inline constexpr int TotalOxygenTransferEfficiency = 64805;  // Total oxygen transfer efficiency
inline constexpr int DiffusorDepth = 64806;                  // Diffusor depth h<sub>E</sub>
inline constexpr int BalanceHeading = 64808;                 // Balance:
inline constexpr int TimeForRaisingBlade =
    64816;  // Time for raising and<br>lowering of blade t<s...
inline constexpr int HeightOfScraperBars = 64817;       // Height of scraper bars h<sub>SR</sub>
inline constexpr int OrgNitrogenInTheEffluent = 64818;  // Org. nitrogen in the effluent
inline constexpr int AmmoniaInTheEffluent = 64819;      // Ammonia nitrogen in the effluent
inline constexpr int NitrateSetpoint = 64820;  // Nitrate nitrogen in the effluent<br>(Setpoint)
inline constexpr int DenitrificationShareBalance = 64821;  // Denitrification share
inline constexpr int ExternalCAddition = 64822;            // E&xternal C-addition
inline constexpr int RecirculationBalance = 64823;         // Recirculation
inline constexpr int Volume = 64824;                       // Volume
inline constexpr int PhosphorusSetpoint = 64825;   // Phosphorus in the effluent<br>(Setpoint)
inline constexpr int Precipitant = 64826;          // Precipitant
inline constexpr int VolumeVAT = 64827;            // Volume V<sub>AT</sub>
inline constexpr int VolumeVAS = 64828;            // Volume V<sub>AS</sub>
inline constexpr int SuspendedSolidsSSAT = 64829;  // Suspended solids SS<sub>AT</sub>
inline constexpr int RecirculationThroughAnaerobicTank = 64830;  // Recirculation through the...
inline constexpr int DenitrificationShareOperation = 64831;      // Denitrification share
inline constexpr int DiameterOfStillingDrum = 64832;  // Diameter of stilling drum d<sub>SD</sub>
inline constexpr int DepthOfTankCircular = 64833;  // Depth of tank over 2/3 radius h<sub>ST</sub>
inline constexpr int DepthOfInlet = 64834;         // Depth of inlet h<sub>in</sub>
inline constexpr int DiameterOfStillingDrumHopper =
    64835;                                          // Diameter of stilling drum d<sub>SD</sub>
inline constexpr int VerticalHeightOfWall = 64836;  // Vert. height of wall below WSP h<sub>v</sub>
inline constexpr int SlopeOfHopperWall = 64837;     // Slope of hopper wall x
inline constexpr int DiameterAtTheBottom = 64838;   // Diam. at the bottom of tank d<sub>S</sub>
inline constexpr int WidthOfTankAtInlet =
    64839;                                  // Width of tank at the<br>inlet side W<sub>ST</sub>
inline constexpr int LengthOfTank = 64840;  // Length of tank l<sub>ST</sub>
inline constexpr int DepthOfTankRectangular =
    64841;                                     // Depth of tank at 2/3 of the flow path h<sub>S...
inline constexpr int ScraperVelocity = 64842;  // Scraper velocity v<sub>SR</sub>
inline constexpr int RemovalFactor = 64843;    // Removal factor f<sub>SR</sub>
inline constexpr int NumberOfScraperBlades = 64844;     // Number of scraper blades
inline constexpr int HeightOfBlade = 64845;             // Height of blade h<sub>SR</sub>
inline constexpr int ReturnSpeedOfScraper = 64846;      // Return speed of scraper v<sub>Ret</sub>
inline constexpr int TwoRowsOfSludgeHoppers = 64847;    // 2 &rows of sludge hoppers
inline constexpr int SymbolSALK = 64848;                // <p align="right">S<sub>ALK,IAT</sub></p>
inline constexpr int UseStandardValuesPeak = 64849;     // use standard values
inline constexpr int PeakFactorCarbon = 64850;          // Peak factor for carbon respiration
inline constexpr int PeakFactorAmmonium = 64851;        // Peak factor for ammonium oxidation
inline constexpr int TemperatureInTheReactor = 64852;   // Temperature in the biological reactor
inline constexpr int IndustrialInfluence = 64853;       // Industrial influence
inline constexpr int Favourable = 64854;                // &favourable
inline constexpr int Unfavourable = 64855;              // &unfavourable
inline constexpr int SludgeVolumeIndex = 64856;         // Sluge volume index SVI
inline constexpr int ThickeningTime = 64857;            // Thickening time t<sub>Th</sub>
inline constexpr int ReturnSludgeRatio = 64858;         // Return sludge ratio RS
inline constexpr int RatioSSRSToSSBS = 64859;           // Ratio SS<sub>RS</sub>/SS<sub>BS</sub>
inline constexpr int ProportionalFlowRate = 64860;      // (Proportional) flow rate
inline constexpr int SuspendedSolidsSSEAT = 64861;      // Suspended solids SS<sub>EAT</sub>
inline constexpr int NumberOfTanks = 64862;             // Number of tanks a
inline constexpr int DiameterOfTank = 64863;            // Diameter of tank d<sub>ST</sub>
inline constexpr int DissolvedCod = 64864;              // Dissolved Chem. Ox. Demand
inline constexpr int BiochemicalOxygenDemand = 64865;   // Biochemical Oxygen Demand
inline constexpr int FilterableSolids = 64866;          // Filterable solids (0,45 µm)
inline constexpr int TotalKjeldahlNitrogen = 64867;     // Total Kjeldahl-Nitrogen
inline constexpr int AmmoniaNitrogen = 64868;           // Ammonia nitrogen
inline constexpr int NitrateNitrogen = 64869;           // Nitrate nitrogen
inline constexpr int TotalPhosphorus = 64870;           // Total phosphorus
inline constexpr int AlkalinityInfluent = 64871;        // Alkalinity
inline constexpr int SymbolCCOD = 64872;                // <p align="right">C<sub>COD,IAT</sub></p>
inline constexpr int SymbolSCOD = 64873;                // <p align="right">S<sub>COD,IAT</sub></p>
inline constexpr int SymbolCBOD = 64874;                // <p align="right">C<sub>BOD,IAT</sub></p>
inline constexpr int SymbolXSS = 64875;                 // <p align="right">X<sub>SS,IAT</sub></p>
inline constexpr int SymbolCTKN = 64876;                // <p align="right">C<sub>TKN,IAT</sub></p>
inline constexpr int SymbolSNH4 = 64877;                // <p align="right">S<sub>NH4,IAT</sub></p>
inline constexpr int SymbolSNO3 = 64878;                // <p align="right">S<sub>NO3,IAT</sub></p>
inline constexpr int SymbolCP = 64879;                  // <p align="right">C<sub>P,IAT</sub></p>
inline constexpr int CopyFromDimensioningLoad = 64888;  // copy from dimensioning load case
inline constexpr int AverageDailyDryWeatherFlow = 64889;  // Average daily dry weather flow
inline constexpr int HourlyDryWeatherFlow = 64890;        // Hourly dry weather flow
inline constexpr int WetWeather = 64891;                  // Wet weather
inline constexpr int SymbolQDWd = 64892;                  // <p align="right">Q<sub>DW,d</sub></p>
inline constexpr int SymbolQDWh = 64893;                  // <p align="right">Q<sub>DW,h</sub></p>
inline constexpr int SymbolQWWh = 64894;                  // <p align="right">Q<sub>WW,h</sub></p>
inline constexpr int ChemicalOxygenDemand = 64895;        // Chemical Oxygen Demand
inline constexpr int PropertiesOfTheAerationSystem = 64896;    // Properties of the aeration system
inline constexpr int Temperature = 64912;                      // Temperature
inline constexpr int SludgeThickening = 64913;                 // Sludge thickening
inline constexpr int ReturnSludge = 64914;                     // Return sludge
inline constexpr int InflowSecondarySettling = 64915;          // Inflow secondary settling
inline constexpr int CircularTankGroup = 64916;                // Circular tank
inline constexpr int RectangularTankGroup = 64917;             // Rectangular tank
inline constexpr int HopperBottomTank = 64918;                 // Hopper-bottom tank
inline constexpr int RotatingBladeScraper = 64919;             // Rotating blade scraper
inline constexpr int BladeScraperGroup = 64920;                // Blade scraper
inline constexpr int FlightScraperGroup = 64921;               // Flight scraper
inline constexpr int SpecificationsBalance = 64922;            // Specifications
inline constexpr int AnaerobicTank = 64923;                    // Anaerobic tank
inline constexpr int SimultaneousPPrecipitationGroup = 64924;  // Simultaneous P-precipitation
inline constexpr int ActivatedSludgeTankVolume = 64925;        // Activated sludge tank
inline constexpr int AerobicSelectorGroup = 64926;             // Aerobic selector
inline constexpr int Specifications = 64927;                   // Specifications
inline constexpr int FlowRates = 64940;                        // Flow rates
inline constexpr int ConcentrationsGroup = 64941;              // Concentrations
inline constexpr int LoadsGroup = 64942;                       // Loads
inline constexpr int PeakFactors = 64943;                      // Peak factors
inline constexpr int ResultHeading = 64960;                    // Result:
inline constexpr int NitrogenNitrified = 64961;                // Nitrogen nitrified

// Worksheet wizard, pages 8 to 18: captions of the results.
inline constexpr int ClearWaterZone = 64431;                   // Clear water zone
inline constexpr int SeparationZone = 64432;                   // Separation zone
inline constexpr int StorageZone = 64433;                      // Storage zone
inline constexpr int ThickeningZone = 64434;                   // Thickening zone
inline constexpr int TotalDepthOfTank = 64435;                 // Total depth of tank
inline constexpr int DepthOfInletResult = 64436;               // Depth of inlet
inline constexpr int SludgeRemovalInterval = 64437;            // Sludge removal interval
inline constexpr int ReturnSludgeFlow = 64438;                 // Return sludge flow
inline constexpr int SludgeRemovalFlowRequired = 64439;        // Required sludge removal flow
inline constexpr int SludgeRemovalFlowAvailable = 64440;       // Available sludge removal flow
inline constexpr int NitrateInTheEffluent = 64441;             // Nitrate nitrogen in the effluent
inline constexpr int NitrateToDenitrify = 64442;               // Nitrate nitrogen to denitrify
inline constexpr int NitrateInTheEffluentExisting = 64443;     // Nitrate in the effluent (existing)
inline constexpr int DenitrificationCapacityRequired = 64444;  // Required denitrification capacity
inline constexpr int DenitrificationCapacityAvailable =
    64445;                                              // Available denitrification capacity
inline constexpr int CodFromExternalCarbon = 64446;     // COD from external carbon source
inline constexpr int PhosphorusNormalUptake = 64447;    // Normal uptake in biomass
inline constexpr int PhosphorusEnhancedUptake = 64448;  // Enhanced biological uptake
inline constexpr int PhosphateInTheEffluent = 64449;    // Phosphorus in the effluent
inline constexpr int PhosphorusToPrecipitate = 64450;   // Phosphorus to precipitate
inline constexpr int PrecipitantDemand = 64451;         // Demand of precipitant metal
inline constexpr int RequiredSludgeAge = 64452;         // Required sludge age
inline constexpr int ExistingSludgeAge = 64453;         // Existing sludge age
inline constexpr int ExistingSafetyFactor = 64454;      // Existing safety factor
inline constexpr int NitrificationVolume = 64455;       // Nitrification volume
inline constexpr int DenitrificationVolume = 64456;     // Denitrification volume
inline constexpr int OxygenTransferSelector = 64457;    // Oxygen transfer for the selector
inline constexpr int SludgeProduction = 64458;          // Sludge production:
inline constexpr int SludgeFromCarbon = 64459;          // from carbon removal
inline constexpr int SludgeFromNitrification = 64460;   // from nitrification
inline constexpr int SludgeFromBioP = 64461;            // from biological P-removal
inline constexpr int SludgeFromPrecipitation = 64462;   // from P-precipitation
inline constexpr int SludgeTotal = 64463;               // Total

// Worksheet module: parameter dialog.
inline constexpr int Parameters = 64600;                // Parameters
inline constexpr int UseAsStandardValues = 64601;       // Use as standard values
inline constexpr int InfluentFractions = 64602;         // Influent fractions
inline constexpr int IncorporationOfNAndP = 64603;      // Incorporation of nitrogen and phosphorus
inline constexpr int BodRelated = 64604;                // BOD-related
inline constexpr int CodRelated = 64605;                // COD-related
inline constexpr int FractionOfDissolvedCod = 64606;    // Fraction of dissolved COD
inline constexpr int FractionOfInertCod = 64607;        // Fraction of particular inert COD (A)
inline constexpr int FractionOfAnorgSolids = 64608;     // Fraction of anorg. filtrable solids (B)
inline constexpr int WithoutPrimarySettlement = 64609;  // wihout primary settlement
inline constexpr int WithPrimarySettlement = 64610;     // with primary settlement
inline constexpr int CodOfOrganicDryMatter = 64611;     // COD of organic dry matter
inline constexpr int NitrogenInBiomass = 64612;  // Nitrogen embedded in biomass X<SUB>N,BM</SUB>
inline constexpr int NormalPhosphorusUptake =
    64613;  // Normal uptake of phosphorus in biomass X<SUB>...
inline constexpr int EnhancedPhosphorusUptake =
    64614;  // Enhanced uptake of phosphorus  X<SUB>P,BioP</SUB>
inline constexpr int WithAnaerobicTank = 64615;  // with anaerobic tank
inline constexpr int AtLowTemperature = 64616;   // ...at low temperature and S<SUB>NO3,EST</SUB>...
inline constexpr int PerCBod = 64617;            // * C<sub>BOD,IAT</sub>
inline constexpr int PerCCod = 64618;            // * C<sub>COD,IAT</sub>
inline constexpr int StandardValuesNotSaved =
    64619;  // The standard values could not be saved to "%1".

// Main window, program start, start dialog and About box.
inline constexpr int ProductName = 63000;    // Sedrano
inline constexpr int MenuFile = 63001;       // &File
inline constexpr int MenuEdit = 63002;       // &Edit
inline constexpr int MenuView = 63003;       // &View
inline constexpr int MenuSettings = 63004;   // &Settings
inline constexpr int MenuHelp = 63005;       // &Help
inline constexpr int MenuTemplates = 63006;  // &Templates
inline constexpr int MenuFileHint = 63007;   // File commands
inline constexpr int MenuEditHint = 63008;   // Edit commands
inline constexpr int MenuViewHint = 63009;   // Select view
inline constexpr int MenuSettingsHint =
    63010;                                  // Settings|Show/Set directories for data and templates
inline constexpr int MenuHelpHint = 63011;  // Help|Show Online-Manual
inline constexpr int FileToolbarCaption = 63012;         // File-Toolbar
inline constexpr int ModuleToolbarCaption = 63013;       // Modus
inline constexpr int ReportToolbarCaption = 63014;       // Templates-Toolbar
inline constexpr int HelpToolbarCaption = 63015;         // Help-Toolbar
inline constexpr int ActFileNew = 63020;                 // &New
inline constexpr int ActFileOpen = 63021;                // &Open...
inline constexpr int ActFileSave = 63022;                // &Save
inline constexpr int ActFileSaveAs = 63023;              // Save &as...
inline constexpr int ActFileImport = 63024;              // &Import...
inline constexpr int ActFileExport = 63025;              // E&xport...
inline constexpr int ActFileSetScreenTemplate = 63026;   // Screen output...
inline constexpr int ActFileSetPrinterTemplate = 63027;  // &Printer output...
inline constexpr int ActFileSetExportTemplate = 63028;   // Export...
inline constexpr int ActFilePrintPreview = 63029;        // Print preview...
inline constexpr int ActFilePrint = 63030;               // Print...
inline constexpr int ActFileExit = 63031;                // &Exit
inline constexpr int ActEditCopy = 63032;                // &Copy
inline constexpr int ActEditMain = 63033;                // Input &dialogue...
inline constexpr int ActEditParam = 63034;               // &Parameters...
inline constexpr int ActViewSpeedBar = 63035;            // Speedbar
inline constexpr int ActViewResult = 63036;              // &Results
inline constexpr int ActViewMessages = 63037;            // &Messages
inline constexpr int ActSetStartDlg = 63038;             // Start dialogue
inline constexpr int ActSetPaths = 63039;                // &Directories...
inline constexpr int ActHelpContents = 63040;            // &Online-Manual
inline constexpr int ActHelpAbout = 63041;               // I&nfo...
inline constexpr int HintFileNew = 63050;                // New|Create new calculation
inline constexpr int HintFileOpen = 63051;               // Open|Open existing calculation
inline constexpr int HintFileSave = 63052;               // Save|Save actual calculation to file
inline constexpr int HintFileSaveAs =
    63053;  // Save as|Save actual calculation under a different filename
inline constexpr int HintFileImport = 63054;  // Import|Import data
inline constexpr int HintFileExport = 63055;  // Export|Export data
inline constexpr int HintFileSetScreenTemplate =
    63056;  // Screen template|Select template for output of results on screen
inline constexpr int HintFileSetPrinterTemplate =
    63057;  // Print template|Select template for output to printer
inline constexpr int HintFileSetExportTemplate =
    63058;  // Export template|Select template for export of results
inline constexpr int HintFilePrintPreview =
    63059;  // Print preview|Show results of current calculation as print preview
inline constexpr int HintFilePrint = 63060;     // Print|Print results of current calculation
inline constexpr int HintFileExit = 63061;      // Exit|Terminate program
inline constexpr int HintEditCopy = 63062;      // Copy|Copy selection to clipboard
inline constexpr int HintEditMain = 63063;      // Input dialogue|Show Main-input-dialogue
inline constexpr int HintEditParam = 63064;     // Parameter-dialogue|Show parameter-dialogue
inline constexpr int HintViewSpeedBar = 63065;  // Speedbar|Show/Hide speedbar
inline constexpr int HintViewResult =
    63066;  // Show results|Show results of current calculation on screen
inline constexpr int HintViewMessages =
    63067;  // Show messages|Show messages associated to current calculation
inline constexpr int HintSetStartDlg = 63068;   // Start dialogue
inline constexpr int HintSetPaths = 63069;      // &Directories...
inline constexpr int HintHelpContents = 63070;  // Online-Manual|Show Online-Manual
inline constexpr int HintHelpAbout = 63071;     // Info|Show information about the program
inline constexpr int NoModuleToOpen =
    63075;  // No calculation module is available, so the file cannot be opened:...
inline constexpr int NoModuleLoaded = 63076;       // No calculation module is available.
inline constexpr int IntroNew = 63080;             // Create a new calculation
inline constexpr int IntroOpen = 63081;            // Open an existing calculation
inline constexpr int IntroRecent = 63082;          // Open a recently edited file:
inline constexpr int IntroOk = 63083;              // OK
inline constexpr int IntroCancel = 63084;          // Cancel
inline constexpr int IntroGreetings = 63085;       // How do you want to start ?
inline constexpr int AboutCaption = 63090;         // Info
inline constexpr int AboutVersion = 63091;         // Version 2.01
inline constexpr int AboutComments = 63092;        // Design and recalculation of...
inline constexpr int DirSettingsCaption = 63095;   // Directory settings
inline constexpr int DirCalculationFiles = 63096;  // Calculation files
inline constexpr int DirTemplates = 63097;         // Screen- and print-templates
inline constexpr int DirForCalculations = 63098;   // Directory for calculations
inline constexpr int DirForTemplates = 63099;      // Directory for templates

// Module hosting and the file commands.
inline constexpr int SaveExistingData = 65200;  // Save existing data ?
inline constexpr int WrongFileFormat = 65201;   // Wrong file format
inline constexpr int ExportCompleted = 65202;   // Export to %s successfully completed
inline constexpr int ExportFailed = 65203;      // Export to %s failed: %s
inline constexpr int NoExportTemplate =
    65204;  // No export template is chosen, so nothing was exported.
inline constexpr int OpenFileTitle = 65205;       // Open file
inline constexpr int SaveDataTitle = 65206;       // Save data to file
inline constexpr int ImportDataTitle = 65207;     // Import data
inline constexpr int ExportResultsTitle = 65208;  // Export results
inline constexpr int SedranoFiles = 65209;        // Sedrano-Files
inline constexpr int AllFiles = 65210;            // All Files
inline constexpr int CsvFiles = 65211;            // CSV-Files
inline constexpr int TextFiles = 65212;           // Textfiles
inline constexpr int HtmlFiles = 65213;           // HTML-Files
inline constexpr int CannotOpenFile = 65214;      // Cannot open %s: %s
inline constexpr int CannotSaveCalculation =
    65215;  // The calculation could not be saved to %s. It is st...
inline constexpr int CannotReadCalculation = 65216;  // The calculation in %s could not be read.
inline constexpr int ImportStopped = 65217;          // The import from %s stopped at line %d: %s...
inline constexpr int CannotReadImport = 65218;       // Cannot read %s: %s
inline constexpr int ReplaceFile = 65219;            // %s already exists....
inline constexpr int HandOverNotSaved =
    65220;  // The calculation could not be saved to %s before th...
inline constexpr int CannotSaveCalculationBecause = 65240;  // Cannot save %s: %s
inline constexpr int CannotReadCalculationBecause = 65241;  // Cannot read the calculation in %s: %s
inline constexpr int CannotCreateFolder = 65242;            // Cannot create the folder %s: %s
inline constexpr int HandOverNotSavedBecause = 65243;       // Cannot save %s: %s...
inline constexpr int ImportSetNothing =
    65244;  // Nothing was imported from %s: no line of it names a...
// The second line of "Wrong file format": the file and why.
inline constexpr int WrongFormatNotRegular = 65245;  // %s is not a regular file.
inline constexpr int WrongFormatTooShort =
    65246;  // %s holds %d bytes, fewer than one calculation (%d bytes).
inline constexpr int WrongFormatExtension =
    65247;  // %s does not end in the extension of a calculation file (%s).
inline constexpr int WrongFormatFirstByte = 65248;  // %s begins with the byte %d, not with 1 or 2.
// The import's file and its skipped lines.
inline constexpr int ImportNotText =
    65249;  // Nothing was imported from %s: it is not a text file of lines...
inline constexpr int ImportSkipped =
    65250;  // Lines of %s that name no field of the calculation were skipped: ...
inline constexpr int ImportSkippedLine = 65251;  // line %d "%s"

// Result and message views, hot spots.
inline constexpr int MsgHeadingObjectives = 63800;  // Treatment objectives...
inline constexpr int MsgHeadingLoads = 63801;       // Load data
inline constexpr int MsgHeadingTank = 63802;        // Activated sludge tank
inline constexpr int MsgHeadingSettling = 63803;    // Secondary settling
inline constexpr int PageCutSize = 63804;  // The page was cut here: it is larger than %d KB.
inline constexpr int PageCutTableDepth =
    63805;  // The page was cut here: it nests tables more than %d deep.
inline constexpr int FramesCut =
    63806;  // The frame set %s has more than %d frames; only the first %d are s...
inline constexpr int CannotReadTemplate = 63807;  // Cannot read the template %s: %s
inline constexpr int PageCutElements =
    63820;  // The page was cut here: it has more than %d elements.
inline constexpr int PageCutStyle =
    63821;  // The page was cut here: it carries more than %d style rules.
inline constexpr int PageCutHeight = 63822;  // The page was cut here: it is higher than %d pixels.
inline constexpr int PageCutDepth =
    63825;  // The page was cut here: it nests elements more than %d deep.
inline constexpr int PageCutTableGrid =
    63826;  // The page was cut here: a table has more than %d cells in its grid.
inline constexpr int PageCutCells =
    63827;  // The page was cut here: it has more than %d table cells.
inline constexpr int PageCutSheetRules =
    63829;  // Style rules of this page were left out: a linked or imported style ...
inline constexpr int PageCutRuleMatches =
    63828;  // The page was cut here: its style rules times the depth of its ...
inline constexpr int PageImagesRefused =
    63823;  // Images past %d million pixels on this page are not shown.
inline constexpr int PageSizesReduced =
    63824;  // Sizes on this page past what can be laid out were reduced (images to ...
// Includes a template may not read.
inline constexpr int IncludeOutside =
    63840;  // The include %s was not read: it lies outside the template's folder, t...
inline constexpr int IncludeHidden =
    63841;  // The include %s was not read: a file or folder of its path has a hidde...
inline constexpr int IncludeUnresolved =
    63842;  // The include %s was not read: its path cannot be resolved.
inline constexpr int IncludesMoreRefused = 63843;  // Further includes not read: %d.

// Printing and preview.
inline constexpr int PrinterStatus = 63900;        // Printer status
inline constexpr int PrintCancel = 63901;          // Cancel
inline constexpr int Formatting = 63902;           // Formatting
inline constexpr int PrintPreview = 63903;         // Print preview
inline constexpr int PreviewCloseCaption = 63904;  // &Close
inline constexpr int PreviewCloseHint = 63905;     // Close print preview
inline constexpr int PreviewPrintCaption = 63906;  // &Print...
inline constexpr int PreviewPrintHint = 63907;     // Print document
inline constexpr int ShowWholePage = 63908;        // Show whole page
inline constexpr int FitToPage = 63909;            // Fit to page
inline constexpr int UserDefined = 63910;          // User defined
inline constexpr int ZoomMode = 63911;             // Zoom-Mode
inline constexpr int PanMode = 63912;              // Pan-Mode
inline constexpr int OnePageCaption = 63913;       // &1
inline constexpr int ShowOnePage = 63914;          // Show one page
inline constexpr int TwoPagesCaption = 63915;      // &2
inline constexpr int ShowTwoPages = 63916;         // Show two pages
inline constexpr int ProductVersionText = 63917;   // Sedrano Version 2.01
inline constexpr int ReportEmpty = 63918;          // The report is empty...
inline constexpr int NoPrinter = 63919;  // No printer is available. Print to a PDF file instead.
inline constexpr int PdfNotWritten = 63920;       // The PDF file "%1" could not be written.
inline constexpr int PrintFailed = 63921;         // Printing on "%1" failed.
inline constexpr int PagesOutsideReport = 63922;  // The report has %1 page(s)...
inline constexpr int ReportCutPages = 63923;  // The report was cut here: it has more than %1 pages.
inline constexpr int ReversedPageRange = 63924;  // Pages %1 to %2 are no range: the first...

}  // namespace sedrano::str
