<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil" sourcelanguage="en">
<context>
    <name>AddInvoicesScreen</name>
    <message>
        <source>Invoice</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Customer Information</source>
        <translation>Impormasyon ng Customer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pangalan</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telepono</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Invoice Description</source>
        <translation>Paglalarawan ng Invoice</translation>
    </message>
    <message>
        <source>Addd More +</source>
        <translation>Magdagdag pa +</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Sine-save</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>I-save</translation>
    </message>
</context>
<context>
    <name>AddScheduleSheet</name>
    <message>
        <source>Add Schedule</source>
        <translation>Magdagdag ng Iskedyul</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>PETSA</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Petsa</translation>
    </message>
    <message>
        <source>Pick a date</source>
        <translation>Pumili ng petsa</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ORAS</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Oras</translation>
    </message>
    <message>
        <source>Pick a time</source>
        <translation>Pumili ng oras</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>I-save</translation>
    </message>
</context>
<context>
    <name>AllCreatedInvoicesScreen</name>
    <message>
        <source>Invoice</source>
        <translation>Invoice</translation>
    </message>
</context>
<context>
    <name>BasicInformationDialog</name>
    <message>
        <source>Basic Information</source>
        <translation>Iyong Impormasyon</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pangalan</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telepono</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Isumite</translation>
    </message>
</context>
<context>
    <name>BookedViewingsPage</name>
    <message>
        <source>Booked Schedules</source>
        <translation>Naka-book na Iskedyul</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Naglo-load</translation>
    </message>
    <message>
        <source>No Product Found</source>
        <translation>Walang Nahanap na Produkto</translation>
    </message>
    <message>
        <source>Date </source>
        <translation>Petsa </translation>
    </message>
    <message>
        <source>Time </source>
        <translation>Oras </translation>
    </message>
    <message>
        <source>Name </source>
        <translation>Pangalan </translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Uri </translation>
    </message>
    <message>
        <source>Status </source>
        <translation>Status </translation>
    </message>
</context>
<context>
    <name>BottomNavBar</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Mga tab</translation>
    </message>
</context>
<context>
    <name>BrandDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>BrandTitleBar</name>
    <message>
        <source>Back</source>
        <translation>Bumalik</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>BuyerOrderHub</name>
    <message>
        <source>My Order</source>
        <translation>Aking Order</translation>
    </message>
</context>
<context>
    <name>CashInPaymentPage</name>
    <message>
        <source>Cash Payment</source>
        <translation>Cash na Bayad</translation>
    </message>
</context>
<context>
    <name>ChasingDots</name>
    <message>
        <source>Loading</source>
        <translation>Naglo-load</translation>
    </message>
</context>
<context>
    <name>ChatListHeader</name>
    <message>
        <source>Search People</source>
        <translation>Maghanap ng Tao</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Kamakailan</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mga Mensahe</translation>
    </message>
</context>
<context>
    <name>ChatScreen</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>CirclePicture</name>
    <message>
        <source>Picture</source>
        <translation>Larawan</translation>
    </message>
</context>
<context>
    <name>ComposerRow</name>
    <message>
        <source>Inquiry</source>
        <translation>Inquiry</translation>
    </message>
    <message>
        <source>Type a message!</source>
        <translation>Mag-type ng mensahe!</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Ipadala</translation>
    </message>
</context>
<context>
    <name>ConnectingLine</name>
    <message>
        <source>Connecting…</source>
        <translation>Kumokonekta…</translation>
    </message>
</context>
<context>
    <name>CreatedInvoicesHeader</name>
    <message>
        <source>Create New</source>
        <translation>Gumawa ng Bago</translation>
    </message>
    <message>
        <source>No Invoices History</source>
        <translation>Wala pang Invoice</translation>
    </message>
</context>
<context>
    <name>CustomDrawer</name>
    <message>
        <source>Member picture</source>
        <translation>Larawan ng member</translation>
    </message>
</context>
<context>
    <name>CustomDrawerState</name>
    <message>
        <source>App Version </source>
        <translation>Bersyon ng App </translation>
    </message>
</context>
<context>
    <name>CustomerInvoicePage</name>
    <message>
        <source>Invoice Details</source>
        <translation>Detalye ng Invoice</translation>
    </message>
    <message>
        <source>Product(s)</source>
        <translation>Produkto</translation>
    </message>
</context>
<context>
    <name>DatePickerDialog</name>
    <message>
        <source>Pick a date</source>
        <translation>Pumili ng petsa</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Nakaraang buwan</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Susunod na buwan</translation>
    </message>
</context>
<context>
    <name>DeleteDialog</name>
    <message>
        <source>Delete message</source>
        <translation>Burahin ang mensahe</translation>
    </message>
</context>
<context>
    <name>EmojiPanel</name>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
</context>
<context>
    <name>ForgotPasswordScreen</name>
    <message>
        <source>Forgot Password</source>
        <translation>I-reset ang Password</translation>
    </message>
    <message>
        <source>Please enter your Email to reset your Password</source>
        <translation>Ilagay ang iyong Email para ma-reset ang iyong Password</translation>
    </message>
    <message>
        <source>Password reset</source>
        <translation>Pag-reset ng password</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Password reset Link</source>
        <translation>Link ng pag-reset</translation>
    </message>
    <message>
        <source>Send password reset link</source>
        <translation>Ipadala ang link para sa pag-reset ng password</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>Bumalik sa Login</translation>
    </message>
    <message>
        <source>Don’t have an account? </source>
        <translation>Wala ka pang account? </translation>
    </message>
    <message>
        <source>Sign Up here </source>
        <translation>Mag-sign up dito </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ForgotPasswordScreenState</name>
    <message>
        <source>Please enter your email</source>
        <translation>Pakilagay ang iyong email</translation>
    </message>
    <message>
        <source>Password reset link send</source>
        <translation>Naipadala ang link para sa pag-reset ng password</translation>
    </message>
    <message>
        <source>We have e-mailed your password reset link!</source>
        <translation>Na-email na namin ang link para sa pag-reset ng iyong password!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>May Error!</translation>
    </message>
</context>
<context>
    <name>InquirySheet</name>
    <message>
        <source>Send Inquery</source>
        <translation>Magpadala ng Inquiry</translation>
    </message>
</context>
<context>
    <name>IntroductionPage</name>
    <message>
        <source>Introduction</source>
        <translation>Panimula</translation>
    </message>
    <message>
        <source>Welcome picture</source>
        <translation>Larawan ng pagbati</translation>
    </message>
    <message>
        <source>Hello! Welcome</source>
        <translation>Kumusta! Maligayang pagdating</translation>
    </message>
    <message>
        <source>The one stop marketplace for Real Estate in the</source>
        <translation>Ang one-stop marketplace para sa Real Estate sa</translation>
    </message>
    <message>
        <source>Philippines </source>
        <translation>Pilipinas </translation>
    </message>
    <message>
        <source>Lets Go</source>
        <translation>Tara Na</translation>
    </message>
</context>
<context>
    <name>InvoiceDetailsPage</name>
    <message>
        <source>Order Details</source>
        <translation>Detalye ng Order</translation>
    </message>
</context>
<context>
    <name>InvoiceFormLine</name>
    <message>
        <source>Price</source>
        <translation>Presyo</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Dami</translation>
    </message>
    <message>
        <source>Remove line</source>
        <translation>Alisin ang linya</translation>
    </message>
</context>
<context>
    <name>InvoiceStatusTabs</name>
    <message>
        <source>  All Invoices   </source>
        <translation>  Lahat ng Invoice   </translation>
    </message>
    <message>
        <source> Confirmed Invoices </source>
        <translation> Kumpirmadong Invoice </translation>
    </message>
    <message>
        <source> Processing Invoices </source>
        <translation> Pinoprosesong Invoice </translation>
    </message>
    <message>
        <source>  Completed  Invoices  </source>
        <translation>  Tapos na Invoice  </translation>
    </message>
    <message>
        <source> Rejected Invoices </source>
        <translation> Tinanggihang Invoice </translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Language</source>
        <translation>Wika</translation>
    </message>
    <message>
        <source>  System  </source>
        <translation>  Sistema  </translation>
    </message>
    <message>
        <source>  English  </source>
        <translation>  English  </translation>
    </message>
    <message>
        <source>  Filipino  </source>
        <translation>  Filipino  </translation>
    </message>
</context>
<context>
    <name>LoadFailed</name>
    <message>
        <source>Could not load this page. Check your connection and try again.</source>
        <translation>Hindi ma-load ang page na ito. Tingnan ang iyong koneksyon at subukan muli.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Subukan muli</translation>
    </message>
</context>
<context>
    <name>LoadingOverlay</name>
    <message>
        <source>Loading</source>
        <translation>Naglo-load</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Login</source>
        <translation>Mag-login</translation>
    </message>
    <message>
        <source>Login Account</source>
        <translation>Mag-login sa Account</translation>
    </message>
    <message>
        <source>Discover your social &amp; try to login</source>
        <translation>Tuklasin ang social at mag-login</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Forgot?</source>
        <translation>Nakalimutan?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LoginScreenState</name>
    <message>
        <source>Please enter your email</source>
        <translation>Pakilagay ang iyong email</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>Pakilagay ang iyong password</translation>
    </message>
    <message>
        <source>No Internet Connection please check your internet connection</source>
        <translation>Walang Internet Connection, pakitingnan ang iyong internet connection</translation>
    </message>
    <message>
        <source>Login Successfully</source>
        <translation>Matagumpay na naka-login</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>May Error!</translation>
    </message>
</context>
<context>
    <name>LogoutDialog</name>
    <message>
        <source>Logout!</source>
        <translation>Mag-logout!</translation>
    </message>
    <message>
        <source>Do you want to logout?</source>
        <translation>Gusto mo bang mag-logout?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oo</translation>
    </message>
</context>
<context>
    <name>MessageActionsSheet</name>
    <message>
        <source>Message actions</source>
        <translation>Mga aksyon sa mensahe</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyahin</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Burahin</translation>
    </message>
</context>
<context>
    <name>MyNewProductScreen</name>
    <message>
        <source>My Product</source>
        <translation>Aking Produkto</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Naglo-load</translation>
    </message>
    <message>
        <source>No Product Found</source>
        <translation>Walang Nahanap na Produkto</translation>
    </message>
    <message>
        <source>Name </source>
        <translation>Pangalan </translation>
    </message>
    <message>
        <source>Price </source>
        <translation>Presyo </translation>
    </message>
    <message>
        <source>Stock </source>
        <translation>Stock </translation>
    </message>
</context>
<context>
    <name>MyPropertyScreen</name>
    <message>
        <source> My Property</source>
        <translation> Aking Property</translation>
    </message>
    <message>
        <source>No Data Found</source>
        <translation>Walang Nahanap na Data</translation>
    </message>
</context>
<context>
    <name>OrderHub</name>
    <message>
        <source>         Products           </source>
        <translation>       Mga Produkto         </translation>
    </message>
    <message>
        <source>          Services            </source>
        <translation>       Mga Serbisyo         </translation>
    </message>
</context>
<context>
    <name>OrderListBody</name>
    <message>
        <source>No Order Found</source>
        <translation>Walang Nahanap na Order</translation>
    </message>
</context>
<context>
    <name>OrderPage</name>
    <message>
        <source>Order Details</source>
        <translation>Detalye ng Order</translation>
    </message>
    <message>
        <source>Product(s)</source>
        <translation>Produkto</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Bayad</translation>
    </message>
    <message>
        <source>Payment Method</source>
        <translation>Paraan ng Bayad</translation>
    </message>
</context>
<context>
    <name>OrderPageBody</name>
    <message>
        <source>Services(s)</source>
        <translation>Serbisyo</translation>
    </message>
    <message>
        <source>Payment Method</source>
        <translation>Paraan ng Bayad</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Naglo-load</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Bayad</translation>
    </message>
    <message>
        <source>Order Status</source>
        <translation>Order Status</translation>
    </message>
    <message>
        <source>List of Order(s)</source>
        <translation>Listahan ng Order</translation>
    </message>
    <message>
        <source>Amount(s)</source>
        <translation>Halaga</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Kabuuang Halaga</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Diskwento</translation>
    </message>
    <message>
        <source>Payable Amount</source>
        <translation>Babayaran</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>Nabayaran</translation>
    </message>
</context>
<context>
    <name>OrderScreenNew</name>
    <message>
        <source>Order</source>
        <translation>Order</translation>
    </message>
</context>
<context>
    <name>OrderStatusTabs</name>
    <message>
        <source>         All           </source>
        <translation>        Lahat          </translation>
    </message>
    <message>
        <source>    Pending     </source>
        <translation>  Nakabinbin   </translation>
    </message>
    <message>
        <source>       Processing     </source>
        <translation>     Pinoproseso    </translation>
    </message>
    <message>
        <source>       Complete     </source>
        <translation>      Tapos na    </translation>
    </message>
    <message>
        <source>       Reject     </source>
        <translation>     Tinanggihan   </translation>
    </message>
</context>
<context>
    <name>PaymentFrame</name>
    <message>
        <source>The payment page cannot be shown in the app.</source>
        <translation>Hindi maipakita sa app ang payment page.</translation>
    </message>
    <message>
        <source>The payment page stopped working.</source>
        <translation>Huminto sa paggana ang payment page.</translation>
    </message>
    <message>
        <source>You can pay in your web browser instead.</source>
        <translation>Maaari kang magbayad sa iyong web browser sa halip.</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Buksan sa browser</translation>
    </message>
</context>
<context>
    <name>PersonCard</name>
    <message>
        <source>Five stars</source>
        <translation>Limang bituin</translation>
    </message>
</context>
<context>
    <name>PickerButtons</name>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PillTabBar</name>
    <message>
        <source>Tabs</source>
        <translation>Mga tab</translation>
    </message>
</context>
<context>
    <name>ProductDetailsPage</name>
    <message>
        <source>Product Details</source>
        <translation>Detalye ng Produkto</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Naglo-load</translation>
    </message>
    <message>
        <source>Picture of </source>
        <translation>Larawan ng </translation>
    </message>
    <message>
        <source>Price : </source>
        <translation>Presyo : </translation>
    </message>
    <message>
        <source>Rate Us And Write A Review</source>
        <translation>I-rate Kami at Sumulat ng Review</translation>
    </message>
</context>
<context>
    <name>ProfileProvider</name>
    <message>
        <source>May Be Internet Issue</source>
        <translation>Maaaring May Problema sa Internet</translation>
    </message>
</context>
<context>
    <name>ProfileScreen</name>
    <message>
        <source>My Profile</source>
        <translation>Aking Profile</translation>
    </message>
    <message>
        <source>Profile picture</source>
        <translation>Larawan sa profile</translation>
    </message>
    <message>
        <source>Property owner</source>
        <translation>May-ari ng property</translation>
    </message>
    <message>
        <source>Agency Name</source>
        <translation>Pangalan ng Ahensya</translation>
    </message>
    <message>
        <source>    Logout     </source>
        <translation>    Mag-logout     </translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Mag-logout</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Itsura</translation>
    </message>
    <message>
        <source>  System  </source>
        <translation>  Sistema  </translation>
    </message>
    <message>
        <source>  Light  </source>
        <translation>  Maliwanag  </translation>
    </message>
    <message>
        <source>  Dark  </source>
        <translation>  Madilim  </translation>
    </message>
</context>
<context>
    <name>ProfileScreenState</name>
    <message>
        <source>May Be Internet Issue</source>
        <translation>Maaaring May Problema sa Internet</translation>
    </message>
    <message>
        <source>Joined </source>
        <translation>Sumali noong </translation>
    </message>
    <message>
        <source>Address : </source>
        <translation>Address : </translation>
    </message>
</context>
<context>
    <name>PropertiesDetailsScreen</name>
    <message>
        <source>Property Details</source>
        <translation>Detalye ng Property</translation>
    </message>
    <message>
        <source>Photo </source>
        <translation>Larawan </translation>
    </message>
    <message>
        <source> of </source>
        <translation> ng </translation>
    </message>
    <message>
        <source>Property owner</source>
        <translation>May-ari ng property</translation>
    </message>
    <message>
        <source>Call the owner</source>
        <translation>Tawagan ang may-ari</translation>
    </message>
</context>
<context>
    <name>PropertyActionDialog</name>
    <message>
        <source>Property actions</source>
        <translation>Mga aksyon sa property</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>View Schedule</source>
        <translation>Tingnan ang Iskedyul</translation>
    </message>
    <message>
        <source>Add Schedule</source>
        <translation>Magdagdag ng Iskedyul</translation>
    </message>
</context>
<context>
    <name>PropertyRow</name>
    <message>
        <source>Photo of </source>
        <translation>Larawan ng </translation>
    </message>
    <message>
        <source>Options for </source>
        <translation>Mga opsyon para sa </translation>
    </message>
</context>
<context>
    <name>PropertySchedulesPage</name>
    <message>
        <source>Schedeule</source>
        <translation>Iskedyul</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Naglo-load</translation>
    </message>
    <message>
        <source>No Schdule List</source>
        <translation>Walang Iskedyul</translation>
    </message>
</context>
<context>
    <name>ProviderServicesPage</name>
    <message>
        <source>My Services</source>
        <translation>Aking Serbisyo</translation>
    </message>
    <message>
        <source>No Services Found</source>
        <translation>Walang Nahanap na Serbisyo</translation>
    </message>
</context>
<context>
    <name>SendMessage</name>
    <message>
        <source>Back</source>
        <translation>Bumalik</translation>
    </message>
</context>
<context>
    <name>ServiceChoiceDialog</name>
    <message>
        <source>Select Service</source>
        <translation>Pumili ng Serbisyo</translation>
    </message>
</context>
<context>
    <name>ServiceDetailsPage</name>
    <message>
        <source>Services Details</source>
        <translation>Detalye ng Serbisyo</translation>
    </message>
    <message>
        <source>Picture of </source>
        <translation>Larawan ng </translation>
    </message>
    <message>
        <source>Price </source>
        <translation>Presyo </translation>
    </message>
    <message>
        <source>Category </source>
        <translation>Kategorya </translation>
    </message>
    <message>
        <source>Service Features</source>
        <translation>Mga Feature ng Serbisyo</translation>
    </message>
</context>
<context>
    <name>SignInPrompt</name>
    <message>
        <source>Something went wrong</source>
        <translation>May nangyaring mali</translation>
    </message>
    <message>
        <source>        Please login       </source>
        <translation>      Mag-login muna      </translation>
    </message>
</context>
<context>
    <name>ThreadBubble</name>
    <message>
        <source>Sender</source>
        <translation>Nagpadala</translation>
    </message>
    <message>
        <source>Click Here</source>
        <translation>I-click Dito</translation>
    </message>
    <message>
        <source>Create Invoice</source>
        <translation>Gumawa ng Invoice</translation>
    </message>
</context>
<context>
    <name>ThreeBounce</name>
    <message>
        <source>Loading</source>
        <translation>Naglo-load</translation>
    </message>
</context>
<context>
    <name>TimePickerDialog</name>
    <message>
        <source>Pick a time</source>
        <translation>Pumili ng oras</translation>
    </message>
    <message>
        <source>Enter time</source>
        <translation>Ilagay ang oras</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Oras</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
</context>
<context>
    <name>TransactionHistory</name>
    <message>
        <source>Transaction History</source>
        <translation>History ng Transaksyon</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Naglo-load</translation>
    </message>
    <message>
        <source>No Transaction History</source>
        <translation>Wala pang Transaksyon</translation>
    </message>
</context>
<context>
    <name>TransactionRow</name>
    <message>
        <source>K. Amount</source>
        <translation>Halaga sa K.</translation>
    </message>
    <message>
        <source>P. Amount</source>
        <translation>Halaga sa P.</translation>
    </message>
</context>
<context>
    <name>UnsentTexts</name>
    <message>
        <source>May have been sent</source>
        <translation>Baka naipadala na</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Hindi naipadala</translation>
    </message>
    <message>
        <source>Resend</source>
        <translation>Ipadala muli</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Isara</translation>
    </message>
</context>
<context>
    <name>WalletScreen</name>
    <message>
        <source>My Wallet</source>
        <translation>Aking Wallet</translation>
    </message>
    <message>
        <source>Available Funds</source>
        <translation>Magagamit na Pondo</translation>
    </message>
    <message>
        <source>Cash in</source>
        <translation>Cash in</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Kolvane Currency Exchange Rate</source>
        <translation>Palitan ng Kolvane Currency</translation>
    </message>
    <message>
        <source>Kolvane Credit - K€ 1.00 = ₱ 1.00 - Philippine peso </source>
        <translation>Kolvane Credit - K€ 1.00 = ₱ 1.00 - Piso ng Pilipinas </translation>
    </message>
</context>
<context>
    <name>WebviewPaymentScreen</name>
    <message>
        <source>Payment Screen</source>
        <translation>Payment Screen</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>your Name is empty</source>
        <translation>walang laman ang iyong Pangalan</translation>
    </message>
    <message>
        <source>your email is not valid</source>
        <translation>hindi valid ang iyong email</translation>
    </message>
    <message>
        <source>your Phone number is empty</source>
        <translation>walang laman ang iyong numero ng Telepono</translation>
    </message>
    <message>
        <source>your address is empty</source>
        <translation>walang laman ang iyong address</translation>
    </message>
</context>
<context>
    <name>invoices</name>
    <message>
        <source>Invoice#</source>
        <translation>Invoice#</translation>
    </message>
    <message>
        <source>UnPaid</source>
        <translation>Hindi Bayad</translation>
    </message>
    <message>
        <source>Selected Services</source>
        <translation>Mga Napiling Serbisyo</translation>
    </message>
    <message>
        <source>Invoice Create Successfully.</source>
        <translation>Matagumpay na nagawa ang Invoice.</translation>
    </message>
    <message>
        <source>The invoice was not saved. Please try again.</source>
        <translation>Hindi na-save ang invoice. Pakisubukan muli.</translation>
    </message>
    <message>
        <source>No answer came: the invoice may have been saved. Check your created invoices before you save again.</source>
        <translation>Walang dumating na sagot: baka na-save na ang invoice. Tingnan ang iyong mga ginawang invoice bago mag-save muli.</translation>
    </message>
</context>
<context>
    <name>messaging</name>
    <message>
        <source>No Recents</source>
        <translation>Walang Kamakailan</translation>
    </message>
    <message>
        <source>This message was deleted</source>
        <translation>Binura ang mensaheng ito</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Nakopya</translation>
    </message>
    <message>
        <source>Remove for you</source>
        <translation>Alisin para sa iyo</translation>
    </message>
    <message>
        <source>Remove for everyone</source>
        <translation>Alisin para sa lahat</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Hindi naipadala</translation>
    </message>
    <message>
        <source>May have been sent</source>
        <translation>Baka naipadala na</translation>
    </message>
    <message>
        <source>No answer came: your message may have gone through. Check the thread after its next load before you resend it.</source>
        <translation>Walang dumating na sagot: baka naipadala na ang iyong mensahe. Tingnan ang usapan pagka-load nito bago mo ito ipadala muli.</translation>
    </message>
    <message>
        <source>Your information was not sent. Please try again.</source>
        <translation>Hindi naipadala ang iyong impormasyon. Pakisubukan muli.</translation>
    </message>
    <message>
        <source>No answer came: your information may have gone through. Check the thread after its next load before you send it again.</source>
        <translation>Walang dumating na sagot: baka naipadala na ang iyong impormasyon. Tingnan ang usapan pagka-load nito bago mo ito ipadala muli.</translation>
    </message>
</context>
<context>
    <name>messaging::ConversationListModel</name>
    <message>
        <source>, unread</source>
        <translation>, hindi pa nababasa</translation>
    </message>
</context>
<context>
    <name>messaging::EmojiPanelModel</name>
    <message>
        <source>Recents</source>
        <translation>Kamakailan</translation>
    </message>
</context>
<context>
    <name>messaging::ThreadModel</name>
    <message>
        <source>My message</source>
        <translation>Aking mensahe</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensahe</translation>
    </message>
</context>
<context>
    <name>notifications</name>
    <message>
        <source>Reply</source>
        <translation>Sumagot</translation>
    </message>
    <message>
        <source>Type a message!</source>
        <translation>Mag-type ng mensahe!</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Ipadala</translation>
    </message>
</context>
<context>
    <name>orders</name>
    <message>
        <source>Order#</source>
        <translation>Order#</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Bayad na</translation>
    </message>
    <message>
        <source>Pay Now</source>
        <translation>Magbayad Na</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Hindi Bayad</translation>
    </message>
    <message>
        <source> qty </source>
        <translation> qty </translation>
    </message>
    <message>
        <source> qty- </source>
        <translation> qty- </translation>
    </message>
    <message>
        <source>The %1 could not be loaded: no answer from the server.</source>
        <translation>Hindi ma-load ang %1: walang sagot mula sa server.</translation>
    </message>
    <message>
        <source>The %1 could not be loaded (the server answered %2).</source>
        <translation>Hindi ma-load ang %1 (sumagot ang server ng %2).</translation>
    </message>
    <message>
        <source>The %1 could not be loaded: the server&apos;s answer was unreadable.</source>
        <translation>Hindi ma-load ang %1: hindi mabasa ang sagot ng server.</translation>
    </message>
    <message>
        <source>The server sent no %1.</source>
        <translation>Walang ipinadalang %1 ang server.</translation>
    </message>
</context>
<context>
    <name>properties</name>
    <message>
        <source>your Date empty</source>
        <translation>walang laman ang iyong Petsa</translation>
    </message>
    <message>
        <source>your Time empty</source>
        <translation>walang laman ang iyong Oras</translation>
    </message>
    <message>
        <source>Enter a time such as 2:05 PM or 14:05</source>
        <translation>Maglagay ng oras gaya ng 2:05 PM o 14:05</translation>
    </message>
    <message>
        <source>No answer from the server. Please try again.</source>
        <translation>Walang sagot mula sa server. Pakisubukan muli.</translation>
    </message>
    <message>
        <source>No app on this device can place a call</source>
        <translation>Walang app sa device na ito na makakatawag</translation>
    </message>
    <message>
        <source> Bed</source>
        <translation> Kwarto</translation>
    </message>
    <message>
        <source> Bath</source>
        <translation> Banyo</translation>
    </message>
    <message>
        <source> sqft</source>
        <translation> sqft</translation>
    </message>
    <message>
        <source> Bedrooms</source>
        <translation> Kwarto</translation>
    </message>
    <message>
        <source> Bathrooms</source>
        <translation> Banyo</translation>
    </message>
    <message>
        <source> Sq fit</source>
        <translation> sq ft</translation>
    </message>
</context>
<context>
    <name>shell</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>My Services</source>
        <translation>Serbisyo</translation>
    </message>
    <message>
        <source>My Order</source>
        <translation>Mga Order</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Wallet</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>My Product</source>
        <translation>Mga Produkto</translation>
    </message>
    <message>
        <source>Booked Schedules</source>
        <translation>Naka-book na Iskedyul</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Mga Invoice</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Mag-logout</translation>
    </message>
</context>
<context>
    <name>wallet</name>
    <message>
        <source>Please Wait...</source>
        <translation>Sandali lang...</translation>
    </message>
</context>
</TS>
