module flaky (p, q);
  input p q;
  output q;
  wire w1 w2;
  and (w1, p, p q);
  or (q, w1, );
  xor (w2, p, q) q;
  not (w1, p);
endmodule
module never_read (z);
endmodule
