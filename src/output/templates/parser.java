// parser.java: the fixed text of every generated Java parser class, in the order the sections
// are written; the value stack comes from value.java. The token constants go to the class, or
// with -d to the token interface that the jtokens_ sections open and close. Each section runs
// from its marker line to the next one; nothing above the first marker is written. A trace
// tag stands where -Jnodebug opens the comment that removes its line. The sections from
// jtoken_table to jreturn serve a grammar of the extended language; see note [the extended Java
// parser] in src/output/java_parser.cpp. See note [templates] in
// src/output/template_engine.cpp.
/*@@ section jbanner */
//### This file created by GRELK 1.8(/Java extension  1.15)
//### Java target history:
//###   1.0  2026-03-02  tables and driver emitted as one Java class
//###   1.1  2026-03-16  -Jclass= and -Jpackage= name the class and its package
//###   1.2  2026-04-07  value stack of a generated value class, or -Jsemantic= type
//###   1.3  2026-05-11  -Jextends= and -Jimplements= for the class declaration
//###   1.4  2026-06-01  -Jnorun and -Jnoconstruct omit the run method and constructors
//###   1.5  2026-07-20  -Jstack= sets the initial stack size; the stacks grow when full
//###   1.6  2026-09-14  -Jnodebug comments the trace statements out
//###   1.7  2026-11-30  -Jfinal and -Jthrows=; %J directives inside the grammar file
//### Questions and reports: the grelk maintainers, through the project's issue tracker
//### static char yysccsid[] = "@(#)yaccpar	1.8 (Ostrel) 01/20/90";



/*@@ if package */
package @@PACKAGE@@;
/*@@ end */



/*@@ section jheader */




public class @@DECLARED_CLASS@@
/*@@ if extends */
             extends @@EXTENDS@@
/*@@ end */
/*@@ if implements */
             implements @@IMPLEMENTS@@
/*@@ end */
{

boolean yydebug;        //do I want debug output?
int yynerrs;            //number of errors so far
int yyerrflag;          //was there an error?
int yychar;             //the current working character
/*@@ if extended */
boolean yylexerror;     //the lexer returned the error token, having reported the error
/*@@ end */

//########## MESSAGES ##########
//###############################################################
// method: debug
//###############################################################
void debug(String msg)
{
  if (yydebug)
    System.err.println(msg);
}

//########## STATE STACK ##########
final static int YYSTACKSIZE = @@STACK_SIZE@@;  //maximum stack size
int statestk[] = new int[YYSTACKSIZE]; //state stack
int stateptr;
int stateptrmax;                     //highest index of stackptr
int statemax;                        //state when highest index reached
//###############################################################
// methods: state stack push,pop,drop,peek
//###############################################################
final void state_push(int state)
{
  try {
		stateptr++;
		statestk[stateptr]=state;
	 }
	 catch (ArrayIndexOutOfBoundsException e) {
     int oldsize = statestk.length;
     int newsize = oldsize * 2;
     int[] newstack = new int[newsize];
     System.arraycopy(statestk,0,newstack,0,oldsize);
     statestk = newstack;
     statestk[stateptr]=state;
  }
}
final int state_pop()
{
  return statestk[stateptr--];
}
final void state_drop(int cnt)
{
  stateptr -= cnt; 
}
final int state_peek(int relative)
{
  return statestk[stateptr-relative];
}
//###############################################################
// method: init_stacks : allocate and prepare stacks
//###############################################################
final boolean init_stacks()
{
  stateptr = -1;
  val_init();
  return true;
}
//###############################################################
// method: dump_stacks : show n levels of the stacks
//###############################################################
void dump_stacks(int count)
{
int i;
  System.out.println("=index==state====value=     s:"+stateptr+"  v:"+valptr);
  for (i=0;i<count;i++)
    System.out.println(" "+i+"    "+statestk[i]+"      "+valstk[i]);
  System.out.println("======================");
}
/*@@ section jtokens_open */
/*@@ if package */
package @@PACKAGE@@;
/*@@ end */
public interface @@CLASS@@Tokens {
/*@@ section jtoken */
public final static @@TYPE@@ @@NAME@@=@@VALUE@@;
/*@@ section jtoken_names */
public final static short YYEOF=0;
public final static @@ERRCODE_TYPE@@ YYerror=@@ERRCODE@@;
public final static @@YYUNDEF_TYPE@@ YYUNDEF=@@YYUNDEF@@;
public final static short YYEMPTY=-1;
/*@@ section jtokens_close */
/*@@ if union */
@@UNION@@ YYSTYPE;
extern YYSTYPE yylval;
/*@@ end */
}
/*@@ section jerrcode */
public final static @@ERRCODE_TYPE@@ YYERRCODE=@@ERRCODE@@;
/*@@ section jpacked */
//###############################################################
// methods: yyunpack, yyunpack_short, yyunpack_names : the tables
// are packed into strings, read back when the class is loaded
//###############################################################
static int[] yyunpack(String... parts)
{
int[] a = null;
int n = 0, v = 0, shift = 0;
  for (String p : parts)
    for (int i = 0; i < p.length(); i++)
      {
      int c = p.charAt(i);
      if (c >= ']')                //a digit with more to follow
        {
        v |= (c - ']') << shift;
        shift += 5;
        continue;
        }
      v |= (c - '#') << shift;     //the last digit
      v = (v >>> 1) ^ -(v & 1);
      if (a == null)
        a = new int[v];            //the count comes first
      else
        a[n++] = v;
      v = 0;
      shift = 0;
      }
  return a;
}
static short[] yyunpack_short(String... parts)
{
int[] a = yyunpack(parts);
short[] s = new short[a.length];
  for (int i = 0; i < a.length; i++)
    s[i] = (short) a[i];
  return s;
}
static String[] yyunpack_names(String... parts)
{
String[] s = String.join("", parts).split("\n", -1);
  for (int i = 0; i < s.length; i++)
    if (s[i].isEmpty())
      s[i] = null;
  return s;
}
/*@@ section jarrays */
/*@@ if packed */
final static @@YYLHS_TYPE@@ yylhs[] = @@YYLHS_UNPACK@@(
@@YYLHS_PACKED@@);
final static @@YYLEN_TYPE@@ yylen[] = @@YYLEN_UNPACK@@(
@@YYLEN_PACKED@@);
final static @@YYDEFRED_TYPE@@ yydefred[] = @@YYDEFRED_UNPACK@@(
@@YYDEFRED_PACKED@@);
final static @@YYDGOTO_TYPE@@ yydgoto[] = @@YYDGOTO_UNPACK@@(
@@YYDGOTO_PACKED@@);
final static @@YYSINDEX_TYPE@@ yysindex[] = @@YYSINDEX_UNPACK@@(
@@YYSINDEX_PACKED@@);
final static @@YYRINDEX_TYPE@@ yyrindex[] = @@YYRINDEX_UNPACK@@(
@@YYRINDEX_PACKED@@);
final static @@YYGINDEX_TYPE@@ yygindex[] = @@YYGINDEX_UNPACK@@(
@@YYGINDEX_PACKED@@);
/*@@ else */
final static @@YYLHS_TYPE@@ yylhs[] = {@@YYLHS:60@@
};
final static @@YYLEN_TYPE@@ yylen[] = {@@YYLEN:60@@
};
final static @@YYDEFRED_TYPE@@ yydefred[] = {@@YYDEFRED:60@@
};
final static @@YYDGOTO_TYPE@@ yydgoto[] = {@@YYDGOTO:60@@
};
final static @@YYSINDEX_TYPE@@ yysindex[] = {@@YYSINDEX:60@@
};
final static @@YYRINDEX_TYPE@@ yyrindex[] = {@@YYRINDEX:60@@
};
final static @@YYGINDEX_TYPE@@ yygindex[] = {@@YYGINDEX:60@@
};
/*@@ end */
/*@@ section jtable_size */
final static int YYTABLESIZE=@@YYTABLESIZE@@;
/*@@ section jcells */
/*@@ if packed */
static @@YYTABLE_TYPE@@ yytable[] = @@YYTABLE_UNPACK@@(
@@YYTABLE_PACKED@@);
static @@YYCHECK_TYPE@@ yycheck[] = @@YYCHECK_UNPACK@@(
@@YYCHECK_PACKED@@);
/*@@ else */
static @@YYTABLE_TYPE@@ yytable[];
static { yytable();}
static void yytable(){
yytable = new @@YYTABLE_TYPE@@[]{@@YYTABLE:50@@
};
}
static @@YYCHECK_TYPE@@ yycheck[];
static { yycheck(); }
static void yycheck() {
yycheck = new @@YYCHECK_TYPE@@[] {@@YYCHECK:51@@
};
}
/*@@ end */
/*@@ section jtrace_constants */
final static @@YYFINAL_TYPE@@ YYFINAL=@@YYFINAL@@;
final static @@YYMAXTOKEN_TYPE@@ YYMAXTOKEN=@@YYMAXTOKEN@@;
/*@@ section jtrace_tables */
/*@@ if packed */
final static String yyname[] = yyunpack_names(
@@YYNAME@@);
final static String yyrule[] = yyunpack_names(
@@YYRULE@@);
/*@@ else */
final static String yyname[] = {@@YYNAME@@
};
final static String yyrule[] = {
@@YYRULE@@
};
/*@@ end */

/*@@ section jtoken_table */
//###############################################################
// yytname : the name of every symbol, the tokens first, as the
//           grammar writes it
//###############################################################
/*@@ if packed */
final static String yytname[] = yyunpack_names(
@@YYTNAME@@);
/*@@ else */
final static String yytname[] = {@@YYTNAME@@
};
/*@@ end */
/*@@ section jsymbols */
//###############################################################
// yytokcode : the tokens in the order of their symbol numbers,
//             each one's code
// method: yysymbol : the symbol number of the token of code
//         token, -1 for a code that is no token
//###############################################################
final static int YYNTOKENS=@@YYNTOKENS@@;
/*@@ if packed */
final static @@YYTOKCODE_TYPE@@ yytokcode[] = @@YYTOKCODE_UNPACK@@(
@@YYTOKCODE_PACKED@@);
/*@@ else */
final static @@YYTOKCODE_TYPE@@ yytokcode[] = {@@YYTOKCODE:60@@
};
/*@@ end */
static int yysymbol(int token)
{
  for (int i = 0; i < YYNTOKENS; i++)
    if (yytokcode[i] == token)
      return i;
  return -1;
}
/*@@ section jmessages */
//###############################################################
// yytokname : each token's name as the messages of syntax errors
//             show it, in the order of the symbol numbers
//###############################################################
static String yytokname[];
static { yytokname(); }
static void yytokname() {
yytokname = new String[] {@@YYTOKNAME@@
};
}
//###############################################################
// method: yyhasaction : whether state has an action other than
//         error on the token of code token; the final state
//         accepts the end of input
//###############################################################
static boolean yyhasaction(int state, int token)
{
int n;
  if (state == YYFINAL && token == 0)
    return true;
  n = yysindex[state];
  if ((n != 0) && (n += token) >= 0 && n <= YYTABLESIZE && yycheck[n] == token)
    return true;
  n = yyrindex[state];
  return (n != 0) && (n += token) >= 0 && n <= YYTABLESIZE && yycheck[n] == token;
}
//###############################################################
// method: yysyntax_error : the message of a syntax error in state
//         on the token of code token: the token, and the tokens
//         the state takes when there are at most four, the error
//         token never among them
//###############################################################
static String yysyntax_error(int state, int token)
{
String[] expected = new String[4];
int count = 0;
int sym = yysymbol(token);
  for (int i = 0; i < YYNTOKENS && count <= 4; i++)
    {
    if (i == 1 || !yyhasaction(state, yytokcode[i]))
      continue;
    if (count < 4)
      expected[count] = yytokname[i];
    count++;
    }
  String msg = "syntax error, unexpected " + (sym < 0 ? "invalid token" : yytokname[sym]);
  if (count <= 4)
    for (int i = 0; i < count; i++)
      msg += (i == 0 ? ", expecting " : " or ") + expected[i];
  return msg;
}
/*@@ section jstates */
//###############################################################
// yystos : the symbol of each state, the one shifted to enter it,
//          whose value the state holds
//###############################################################
/*@@ if packed */
final static @@YYSTOS_TYPE@@ yystos[] = @@YYSTOS_UNPACK@@(
@@YYSTOS_PACKED@@);
/*@@ else */
final static @@YYSTOS_TYPE@@ yystos[] = {@@YYSTOS:60@@
};
/*@@ end */
/*@@ section jdestruct_head */
//###############################################################
// method: yydestruct : runs the %destructor of symbol yytype on
//         yyvalue, which the parser discards (yymsg says why)
//###############################################################
void yydestruct(String yymsg, int yytype, @@VALUE_TYPE@@ yyvalue)
{
  switch (yytype)
    {
/*@@ section jdestruct_case */
    case @@SYMBOL@@: // @@SYMBOL_NAME@@
/*@@ section jdestruct_break */
      break;
/*@@ section jdestruct_tail */
    default:
      break;
    }
}
/*@@ section jprint_head */
//###############################################################
// method: yyprint_value : prints the value yyvalue of symbol
//         yytype on yyo with its %printer, after a blank; nothing
//         for a symbol without one
//###############################################################
void yyprint_value(java.io.PrintStream yyo, int yytype, @@VALUE_TYPE@@ yyvalue)
{
  switch (yytype)
    {
/*@@ section jprint_case */
    case @@SYMBOL@@: // @@SYMBOL_NAME@@
/*@@ section jprint_code */
      yyo.print(' ');
/*@@ section jprint_break */
      break;
/*@@ section jprint_tail */
    default:
      break;
    }
}
/*@@ section jreturn */
//###############################################################
// method: yyreturn : the end of yyparse, which returns result; the
//         lookahead and the values left on the stack are discarded
//###############################################################
int yyreturn(int result)
{
/*@@ if destructors */
  if (yychar > 0)
    yydestruct("Cleanup: discarding lookahead", yysymbol(yychar), yylval);
  while (stateptr > 0)
    {
    yydestruct("Cleanup: popping", yystos[state_peek(0)], val_peek(0));
    state_pop();
    val_pop();
    }
/*@@ end */
  return result;
}
/*@@ section jbody */
//###############################################################
// method: yylexdebug : check lexer state
//###############################################################
void yylexdebug(int state,int ch)
{
String s=null;
  if (ch < 0) ch=0;
  if (ch <= YYMAXTOKEN) //check index bounds
     s = yyname[ch];    //now get it
  if (s==null)
    s = "illegal-symbol";
/*@@ if printers */
  System.err.print("state "+state+", reading "+ch+" ("+s);
  yyprint_value(System.err, yysymbol(ch), yylval);
  System.err.println(")");
/*@@ else */
  debug("state "+state+", reading "+ch+" ("+s+")");
/*@@ end */
}

//###############################################################
// method: yyrecovering : true from a syntax error until three
//         tokens are shifted or an action clears yyerrflag
//###############################################################
boolean yyrecovering()
{
  return yyerrflag != 0;
}





//The following are now global, to aid in error reporting
int yyn;       //next next thing to do
int yym;       //
int yystate;   //current parsing state from state table
String yys;    //current token string


//###############################################################
// method: yyparse : parse input and execute indicated items
//###############################################################
int yyparse()
/*@@ if throws */
throws @@THROWS@@
/*@@ end */
{
boolean doaction;
  init_stacks();
  yynerrs = 0;
  yyerrflag = 0;
  yychar = -1;          //impossible char forces a read
  yystate=0;            //initial state
  state_push(yystate);  //save it
  val_push(yylval);     //save empty value
/*@@ section jbody_loop */
  while (true) //until parsing is done, either correctly, or w/error
    {
    doaction=true;
    /*@@ trace */if (yydebug) debug("loop"); 
    //#### NEXT ACTION (from reduction table)
    for (yyn=yydefred[yystate];yyn==0;yyn=yydefred[yystate])
      {
      /*@@ trace */if (yydebug) debug("yyn:"+yyn+"  state:"+yystate+"  yychar:"+yychar);
      if (yychar < 0)      //we want a char?
        {
        yychar = yylex();  //get next token
        /*@@ trace */if (yydebug) debug(" next yychar:"+yychar);
/*@@ if extended */
        if (yychar == YYERRCODE)  //recovery starts at once, on a code that is no token
          {
          yychar = YYUNDEF;
          yyerrflag = 0;
          yylexerror = true;
          }
/*@@ end */
        //#### ERROR CHECK ####
        if (yychar < 0)    //it it didn't work/error
          {
          yychar = 0;      //change it to default string (no -1!)
/*@@ if printers */
          }
        /*@@ trace */if (yydebug)  //the token and its value
        /*@@ trace */  yylexdebug(yystate,yychar);
/*@@ else */
          /*@@ trace */if (yydebug)
          /*@@ trace */  yylexdebug(yystate,yychar);
          }
/*@@ end */
        }//yychar<0
      yyn = yysindex[yystate];  //get amount to shift by (shift index)
/*@@ if extended */
      if (yychar <= YYMAXTOKEN && (yyn != 0) && (yyn += yychar) >= 0 &&
/*@@ else */
      if ((yyn != 0) && (yyn += yychar) >= 0 &&
/*@@ end */
          yyn <= YYTABLESIZE && yycheck[yyn] == yychar)
        {
        /*@@ trace */if (yydebug)
          /*@@ trace */debug("state "+yystate+", shifting to state "+yytable[yyn]);
        //#### NEXT STATE ####
        yystate = yytable[yyn];//we are in a new state
        state_push(yystate);   //save it
        val_push(yylval);      //push our lval as the input for next rule
/*@@ if shifts_end */
        if (yyerrflag > 0 && yychar != 0) //the end of input, still there once shifted,
           --yyerrflag;        //earns no credit
        yychar = -1;           //since we have 'eaten' a token, say we need another
/*@@ else */
        yychar = -1;           //since we have 'eaten' a token, say we need another
        if (yyerrflag > 0)     //have we recovered an error?
           --yyerrflag;        //give ourselves credit
/*@@ end */
        doaction=false;        //but don't process yet
        break;   //quit the yyn=0 loop
        }

    yyn = yyrindex[yystate];  //reduce
/*@@ if extended */
    if (yychar <= YYMAXTOKEN && (yyn != 0) && (yyn += yychar) >= 0 &&
/*@@ else */
    if ((yyn !=0 ) && (yyn += yychar) >= 0 &&
/*@@ end */
            yyn <= YYTABLESIZE && yycheck[yyn] == yychar)
      {   //we reduced!
      /*@@ trace */if (yydebug) debug("reduce");
      yyn = yytable[yyn];
      doaction=true; //get ready to execute
      break;         //drop down to actions
      }
    else //ERROR RECOVERY
      {
      if (yyerrflag==0)
        {
/*@@ if extended */
        if (yylexerror)  //the lexer has given the message
          yylexerror = false;
        else
          {
/*@@ if verbose */
          yyerror(yysyntax_error(yystate, yychar));
/*@@ else */
          yyerror("syntax error");
/*@@ end */
          yynerrs++;
          }
/*@@ else */
        yyerror("syntax error");
        yynerrs++;
/*@@ end */
        }
      if (yyerrflag < 3) //low error count?
        {
        yyerrflag = 3;
        while (true)   //do until break
          {
          if (stateptr<0)   //check for under & overflow here
            {
            yyerror("stack underflow. aborting...");  //note lower case 's'
            return 1;
            }
          yyn = yysindex[state_peek(0)];
          if ((yyn != 0) && (yyn += YYERRCODE) >= 0 &&
                    yyn <= YYTABLESIZE && yycheck[yyn] == YYERRCODE)
            {
            /*@@ trace */if (yydebug)
              /*@@ trace */debug("state "+state_peek(0)+", error recovery shifting to state "+yytable[yyn]+" ");
            yystate = yytable[yyn];
            state_push(yystate);
            val_push(yylval);
            doaction=false;
            break;
            }
          else
            {
            /*@@ trace */if (yydebug)
              /*@@ trace */debug("error recovery discarding state "+state_peek(0)+" ");
/*@@ if extended */
            if (stateptr == 0) //no state shifts error: the error is not recovered
              return yyreturn(1);
/*@@ else */
            if (stateptr<0)   //check for under & overflow here
              {
              yyerror("Stack underflow. aborting...");  //capital 'S'
              return 1;
              }
/*@@ end */
/*@@ if destructors */
            yydestruct("Error: popping", yystos[state_peek(0)], val_peek(0));
/*@@ end */
            state_pop();
            val_pop();
            }
          }
        }
      else            //discard this token
        {
        if (yychar == 0)
/*@@ if extended */
          return yyreturn(1); //yyabort
/*@@ else */
          return 1; //yyabort
/*@@ end */
        /*@@ trace */if (yydebug)
          /*@@ trace */{
          /*@@ trace */yys = null;
          /*@@ trace */if (yychar <= YYMAXTOKEN) yys = yyname[yychar];
          /*@@ trace */if (yys == null) yys = "illegal-symbol";
          /*@@ trace */debug("state "+yystate+", error recovery discards token "+yychar+" ("+yys+")");
          /*@@ trace */}
/*@@ if destructors */
        yydestruct("Error: discarding", yysymbol(yychar), yylval);
/*@@ end */
        yychar = -1;  //read another
        }
      }//end error recovery
    }//yyn=0 loop
    if (!doaction)   //any reason not to proceed?
      continue;      //skip action
    yym = yylen[yyn];          //get count of terminals on rhs
    /*@@ trace */if (yydebug)
      /*@@ trace */debug("state "+yystate+", reducing "+yym+" by rule "+yyn+" ("+yyrule[yyn]+")");
    if (yym>0)                 //if count of rhs not 'nil'
      yyval = val_peek(yym-1); //get current semantic value
    yyval = dup_yyval(yyval); //duplicate yyval if ParserVal is used as semantic value
    switch(yyn)
      {
//########## USER-SUPPLIED ACTIONS ##########
/*@@ section jactions_call */
      default:
        yyactions(yyn);             //the actions are in methods of their own
/*@@ section jtrailer */
//########## END OF USER-SUPPLIED ACTIONS ##########
    }//switch
    //#### Now let's reduce... ####
    /*@@ trace */if (yydebug) debug("reduce");
    state_drop(yym);             //we just reduced yylen states
    yystate = state_peek(0);     //get new state
    val_drop(yym);               //corresponding value drop
    yym = yylhs[yyn];            //select next TERMINAL(on lhs)
    if (yystate == 0 && yym == 0)//done? 'rest' state and at first TERMINAL
      {
      /*@@ trace */if (yydebug) debug("After reduction, shifting from state 0 to state "+YYFINAL+"");
      yystate = YYFINAL;         //explicitly say we're done
      state_push(YYFINAL);       //and save it
      val_push(yyval);           //also save the semantic value of parsing
      if (yychar < 0)            //we want another character?
        {
        yychar = yylex();        //get next character
        if (yychar<0) yychar=0;  //clean, if necessary
/*@@ if extended */
        if (yychar == YYERRCODE) //recovery starts at once, on a code that is no token
          {
          yychar = YYUNDEF;
          yyerrflag = 0;
          yylexerror = true;
          }
/*@@ end */
        /*@@ trace */if (yydebug)
          /*@@ trace */yylexdebug(yystate,yychar);
        }
      if (yychar == 0)          //Good exit (if lex returns 0 ;-)
         break;                 //quit the loop--all DONE
      }//if yystate
    else                        //else not done yet
      {                         //get next state and push, for next yydefred[]
      yyn = yygindex[yym];      //find out where to go
      if ((yyn != 0) && (yyn += yystate) >= 0 &&
            yyn <= YYTABLESIZE && yycheck[yyn] == yystate)
        yystate = yytable[yyn]; //get new state
      else
        yystate = yydgoto[yym]; //else go to new defred
      /*@@ trace */if (yydebug) debug("after reduction, shifting from state "+state_peek(0)+" to state "+yystate+"");
      state_push(yystate);     //going again, so push state & val...
      val_push(yyval);         //for next action
      }
    }//main loop
/*@@ if extended */
  return yyreturn(0);//yyaccept!! the start symbol's value is discarded too
/*@@ else */
  return 0;//yyaccept!!
/*@@ end */
}
//## end of method parse() ######################################
/*@@ section jactions_head */



//###############################################################
// method: yyactions : run the action of rule yyn, in the method
// of its group of rules (one switch would be too large a method)
//###############################################################
void yyactions(int yyn)
{
/*@@ if packed */
  switch (yyactions_group[yyn])  //-1 for a rule without an action
/*@@ else */
int group = java.util.Arrays.binarySearch(yyactions_first, yyn);
  if (group < 0)
    group = -group - 2;        //the last group whose first rule is below yyn
  switch (group)
/*@@ end */
    {
/*@@ section jactions_dispatch */
    case @@GROUP@@: yyactions@@GROUP@@(yyn); break;
/*@@ section jactions_dispatch_end */
    }
}
/*@@ section jactions_index */
/*@@ if packed */
final static @@YYACTIONS_GROUP_TYPE@@ yyactions_group[] = @@YYACTIONS_GROUP_UNPACK@@(
@@YYACTIONS_GROUP_PACKED@@);
/*@@ else */
final static int yyactions_first[] = {@@YYACTIONS_FIRST:61@@
};
/*@@ end */
/*@@ section jactions_group */
//## actions of rules @@FIRST@@ to @@LAST@@ ##
void yyactions@@GROUP@@(int yyn)
{
    switch(yyn)
      {
/*@@ section jactions_group_end */
      }//switch
}
/*@@ section jtrailer_class */



//## run() --- for Thread #######################################
/*@@ if run */
/**
 * A default run method, used for operating this parser
 * object in the background.  It is intended for extending Thread
 * or implementing Runnable.  Turn off with -Jnorun .
 */
public void run()
{
  yyparse();
}
/*@@ else */
//## The -Jnorun option was used ##
/*@@ end */
//## end of method run() ########################################



//## Constructors ###############################################
/*@@ if construct */
/**
 * Default constructor.  Turn off with -Jnoconstruct .

 */
public @@CLASS@@()
{
  //nothing to do
}


/**
 * Create a parser, setting the debug to true or false.
 * @param debugMe true for debugging, false for no debug.
 */
public @@CLASS@@(boolean debugMe)
{
  yydebug=debugMe;
}
/*@@ else */
//## The -Jnoconstruct option was used ##
/*@@ end */
//###############################################################



}
//################### END OF CLASS ##############################
