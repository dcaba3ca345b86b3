module m (a, y);
  input a;
  output y;
  wire n1, n2;
  wire n1;
  and g1 (n1, a, undeclared);
  or g2 (n2 a);
  nand g3 (y, n1, n2);
  assign y = a +;
  assign n2 = ~a;
endmodule
